// Build tool: renders the program's scalable icon at the given sizes into a
// C++ include file of pixel tables, so the program shows its icon without an
// SVG renderer, an image decoder or an image plugin at start-up.
//
// Usage: rendericon ICON.svg OUTPUT.inc SIZE...
// The output defines `renderedIcons`, an array of {size, pixels}, smallest
// first, the pixels as premultiplied ARGB, row by row.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fputs("usage: rendericon ICON.svg OUTPUT.inc SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer svg(arguments.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "rendericon: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    QList<int> sizes;
    for (const QString &size : arguments.mid(3))
        sizes.append(size.toInt());
    std::sort(sizes.begin(), sizes.end());

    QFile file(arguments.at(2));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "rendericon: cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by rendericon from the icon's drawing when the program is built.\n\n";
    for (const int size : sizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        out << "alignas(4) constexpr quint32 icon" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < size; ++x)
                out << (x % 8 == 0 ? "\n    " : " ") << QStringLiteral("0x%1u,").arg(line[x], 8, 16, QLatin1Char('0'));
        }
        out << "\n};\n\n";
    }
    out << "constexpr struct {\n    int size;\n    const quint32 *pixels;\n} renderedIcons[] = {\n";
    for (const int size : sizes)
        out << "    {" << size << ", icon" << size << "},\n";
    out << "};\n";
    return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
