// The yardstick for start-up: an empty Qt Widgets window of the main
// window's size, built with the same Qt and flags as the program. With
// --text it shows one line of text, so it loads the fonts as any window
// with text must.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(476, 388);
    if (QCoreApplication::arguments().contains(QStringLiteral("--text"))) {
        auto *label = new QLabel(QStringLiteral("A bare window"), &window);
        label->adjustSize();
    }
    window.show();
    return QApplication::exec();
}
