// Build tool: renders the program's scalable icon at the given sizes into a
// C++ include file of pixel tables, so the program shows its icon without an
// SVG renderer, an image decoder or an image plugin at start-up.
//
// Usage: rendericon ICON.svg OUTPUT.inc SIZE...
// The output defines `renderedIcons`, an array of {size, pixels}, smallest
// first, the pixels as premultiplied ARGB, row by row.
//
// Or: rendericon ICON.svg OUTPUT.ico SIZE...
// A Windows icon file for the executable's resources, one PNG image a size.

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace {

QImage render(QSvgRenderer &svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

template <typename T>
void appendLittleEndian(QByteArray &bytes, T value)
{
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// An icon directory (type 1) whose entries are PNG images, as Windows reads
// them since Vista; 256 is written as 0 in the one-byte width and height.
QByteArray iconFile(QSvgRenderer &svg, const QList<int> &sizes)
{
    QList<QByteArray> images;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        render(svg, size).save(&buffer, "PNG");
        images.append(png);
    }
    QByteArray file;
    appendLittleEndian<quint16>(file, 0);
    appendLittleEndian<quint16>(file, 1);
    appendLittleEndian<quint16>(file, quint16(sizes.size()));
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        file.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
        file.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
        file.append(2, '\0'); // no palette, reserved
        appendLittleEndian<quint16>(file, 1); // planes
        appendLittleEndian<quint16>(file, 32); // bits per pixel
        appendLittleEndian<quint32>(file, quint32(images[i].size()));
        appendLittleEndian<quint32>(file, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        file.append(image);
    return file;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fputs("usage: rendericon ICON.svg OUTPUT.inc|OUTPUT.ico SIZE...\n", stderr);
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
    if (arguments.at(2).endsWith(QLatin1String(".ico"))) {
        const QByteArray icon = iconFile(svg, sizes);
        return file.write(icon) == icon.size() && file.flush() ? 0 : 1;
    }
    QTextStream out(&file);
    out << "// Made by rendericon from the icon's drawing when the program is built.\n\n";
    for (const int size : sizes) {
        const QImage image = render(svg, size);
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
