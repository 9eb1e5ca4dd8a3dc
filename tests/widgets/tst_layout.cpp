// What the user sees of each window: client areas at their designed sizes,
// and no text cut off, the longest sign descriptions and every appeal text
// included; a link's focus frame; the about box's details link at the
// right; letters spaced evenly at 125 %.

#include "common/windowtest.h"
#include "entry/frmmain.h"
#include "result/frmabout.h"
#include "result/frmdisplay.h"
#include "result/signdescriptions.h"
#include "sign/ingresstable.h"
#include "web/frmnagscreen2.h"
#include "widgets/linklabel.h"
#include "widgets/look.h"
#include "widgets/programstyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QAbstractItemView>
#include <QScopeGuard>
#include <QPainter>
#ifdef HX_ICON_SVG
#include <QSvgRenderer>
#endif

namespace {

// Every label, button and check box shows its whole text in its place.
void verifyNothingClipped(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window) || label->objectName().isEmpty())
            continue;
        const QByteArray name = window->objectName().toLatin1() + '.' + label->objectName().toLatin1();
        if (label->wordWrap()) {
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name.constData());
        } else {
            QVERIFY2(label->sizeHint().width() <= label->width(), name.constData());
        }
        // Inside its container too.
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), name.constData());
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QByteArray name = window->objectName().toLatin1() + '.' + button->objectName().toLatin1();
        const int textWidth = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
        const int indicator = qobject_cast<QCheckBox *>(button) ? 24 : 0;
        QVERIFY2(textWidth + indicator + 4 <= button->width(), name.constData());
    }
}

// The columns of `widget`, in its own pixels, that hold anything but the
// colour of its top-left corner: where its text is drawn.
std::pair<int, int> inkColumns(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    const qreal ratio = image.devicePixelRatio();
    return {qFloor(first / ratio), qFloor(last / ratio)};
}

// Where each letter of `text` ends, in `font` with the hinting `hinting`,
// on a screen of 120 DPI (125 %).
QList<qreal> letterEndsAt125Percent(QFont font, QFont::HintingPreference hinting, const QString &text)
{
    QImage screen(1, 1, QImage::Format_ARGB32);
    const int dotsPerMeter = qRound(120 / 0.0254);
    screen.setDotsPerMeterX(dotsPerMeter);
    screen.setDotsPerMeterY(dotsPerMeter);
    font.setHintingPreference(hinting);
    const QFontMetricsF metrics(font, &screen);
    QList<qreal> ends;
    for (qsizetype length = 1; length <= text.size(); ++length)
        ends.append(metrics.horizontalAdvance(text.left(length)));
    return ends;
}

// The controls of `window` that show text, one of each font.
QList<QWidget *> textControls(QWidget *window)
{
    QList<QWidget *> controls;
    QList<QFont> fonts;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(control);
        const auto *button = qobject_cast<QAbstractButton *>(control);
        const auto *frame = qobject_cast<QGroupBox *>(control);
        const bool showsText = (label && !label->text().isEmpty()) || (button && !button->text().isEmpty())
            || (frame && !frame->title().isEmpty()) || qobject_cast<QLineEdit *>(control)
            || qobject_cast<QComboBox *>(control);
        if (showsText && !fonts.contains(control->font())) {
            controls.append(control);
            fonts.append(control->font());
        }
    }
    return controls;
}

} // namespace

class tst_Layout : public WindowTest
{
    Q_OBJECT

private slots:

    void clientSizes();
    void mainWindowNothingClipped();
    void resultWindowFitsEveryDescription();
    void aboutBoxNothingClipped();
    void exitWindowFitsEveryAppeal();
    void darkThemeReadsTheSame_data();
    void darkThemeReadsTheSame();
    void rightToLeftMirrorsEveryControl_data();
    void rightToLeftMirrorsEveryControl();
    void rightToLeftMenusAndListsOpenInsideTheWindow();
    void iconAtEverySize();
    void linkReachedByTabShowsItsFocusFrame();
    void aboutBoxDetailsLinkSitsAtTheRight();
    void sansSerifStandsInForAMissingFamily_data();
    void sansSerifStandsInForAMissingFamily();
    void lettersSpacedEvenlyAt125Percent_data();
    void lettersSpacedEvenlyAt125Percent();

};

void tst_Layout::clientSizes()
{
    QCOMPARE(form<frmMain>()->centralWidget()->size(), QSize(476, 369));
    QCOMPARE(form<frmDisplay>()->centralWidget()->width(), 473);
    QCOMPARE(form<frmAbout>()->size(), QSize(423, 261));
    QCOMPARE(form<frmNagScreen2>()->size(), QSize(741, 315));
}

void tst_Layout::mainWindowNothingClipped()
{
    frmMain *window = form<frmMain>();
    window->show();
    verifyNothingClipped(window);
}

void tst_Layout::resultWindowFitsEveryDescription()
{
    frmDisplay *window = form<frmDisplay>();
    window->show();
    for (int sign = 0; sign < signCount; ++sign) {
        const QString name = QString::fromLatin1(signName(Sign(sign)));
        window->setRebellionSign(name);
        window->setSignDescription(signDescriptionFor(name).value());
        verifyNothingClipped(window);
    }
}

void tst_Layout::aboutBoxNothingClipped()
{
    frmAbout *box = form<frmAbout>();
    box->show();
    verifyNothingClipped(box);
}

void tst_Layout::exitWindowFitsEveryAppeal()
{
    for (const float draw : {0.0f, 0.3f, 0.6f, 0.9f}) {
        seams->draw = draw;
        frmNagScreen2 *window = form<frmNagScreen2>();
        window->show();
        verifyNothingClipped(window);
        unloadForm<frmNagScreen2>(); // ends the program; the recorder keeps the test running
        processDeferredDeletes();
    }
}

Q_DECLARE_METATYPE(std::function<QWidget *()>)

void tst_Layout::rightToLeftMirrorsEveryControl_data()
{
    darkThemeReadsTheSame_data();
}

// Right to left, each named control stands where the left-to-right one's
// mirror image within its container is, to the pixel, at the same height
// and size; left to right nothing moves.
void tst_Layout::rightToLeftMirrorsEveryControl()
{
    QFETCH(std::function<QWidget *()>, client);
    struct Place {
        QRect rect;
        int containerWidth;
    };
    const auto places = [&client](Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        QWidget *area = client();
        area->window()->show();
        QMap<QString, Place> found;
        for (QWidget *control : area->findChildren<QWidget *>()) {
            if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"))
                && control->parentWidget() && control->isVisibleTo(area))
                found.insert(control->objectName(), {control->geometry(), control->parentWidget()->width()});
        }
        unloadAllWindows();
        return found;
    };
    const QMap<QString, Place> leftToRight = places(Qt::LeftToRight);
    const QMap<QString, Place> rightToLeft = places(Qt::RightToLeft);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(leftToRight.size() > 3);
    QCOMPARE(rightToLeft.keys(), leftToRight.keys());
    for (auto it = leftToRight.cbegin(); it != leftToRight.cend(); ++it) {
        const QRect ltr = it->rect;
        const QRect rtl = rightToLeft.value(it.key()).rect;
        const QRect mirrored(it->containerWidth - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height());
        QVERIFY2(rtl == mirrored, qPrintable(QStringLiteral("%1: at %2,%3 %4x%5, mirrored %6,%7")
                                                 .arg(it.key()).arg(rtl.x()).arg(rtl.y()).arg(rtl.width())
                                                 .arg(rtl.height()).arg(mirrored.x()).arg(mirrored.y())));
    }
}

// Right to left the menu bar starts at the right, its menus open leftwards,
// and a list drops down beside its box, not over it; none of them past the
// window's sides.
void tst_Layout::rightToLeftMenusAndListsOpenInsideTheWindow()
{
    installProgramStyle(); // as start-up does before the main window
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    for (QMainWindow *window : {static_cast<QMainWindow *>(form<frmMain>()),
                                static_cast<QMainWindow *>(form<frmDisplay>())}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect inside = window->geometry();
        const QList<QAction *> menus = window->menuBar()->actions();
        QVERIFY(!menus.isEmpty());
        const QRect first = window->menuBar()->actionGeometry(menus.first());
        QVERIFY2(first.right() > window->menuBar()->width() / 2, "the first menu is not at the right");
        for (QAction *entry : menus) {
            if (!entry->menu() || !entry->isEnabled())
                continue;
            window->menuBar()->setActiveAction(entry);
            QTRY_VERIFY(entry->menu()->isVisible());
            const QRect menu = entry->menu()->geometry();
            const QByteArray name = window->objectName().toLatin1() + ' ' + entry->text().toLatin1();
            QVERIFY2(menu.left() >= inside.left() && menu.right() <= inside.right(), name.constData());
            entry->menu()->hide();
        }
        for (QComboBox *list : window->findChildren<QComboBox *>()) {
            list->showPopup();
            QWidget *popup = list->view()->window();
            QTRY_VERIFY(popup->isVisible());
            const QRect dropped = popup->geometry();
            const QPoint under = list->mapToGlobal(QPoint(0, list->height()));
            const QByteArray name = list->objectName().toLatin1();
            QVERIFY2(dropped.left() >= inside.left() && dropped.right() <= inside.right(), name.constData());
            // Under its box, or above it where the screen has no room below.
            const bool beside =
                dropped.top() >= under.y() - 1 || dropped.bottom() <= list->mapToGlobal(QPoint()).y() + 1;
            QVERIFY2(beside, qPrintable(name + QStringLiteral(" drops down at %1,%2, its box at %3 to %4")
                                                  .arg(dropped.x()).arg(dropped.y())
                                                  .arg(list->mapToGlobal(QPoint()).y()).arg(under.y()).toLatin1()));
            list->hidePopup();
        }
        window->hide();
    }
}

void tst_Layout::darkThemeReadsTheSame_data()
{
    QTest::addColumn<std::function<QWidget *()>>("client");
    QTest::newRow("main") << std::function<QWidget *()>([] { return form<frmMain>()->centralWidget(); });
    QTest::newRow("result") << std::function<QWidget *()>([] { return form<frmDisplay>()->centralWidget(); });
    QTest::newRow("about") << std::function<QWidget *()>([]() -> QWidget * { return form<frmAbout>(); });
    QTest::newRow("exit") << std::function<QWidget *()>([]() -> QWidget * { return form<frmNagScreen2>(); });
}

void tst_Layout::darkThemeReadsTheSame()
{
    QFETCH(std::function<QWidget *()>, client);

    const auto render = [&client] {
        const QImage image = client()->grab().toImage();
        EndProgram();
        processDeferredDeletes();
        return image;
    };
    const QImage light = render();

    const QPalette original = QApplication::palette();
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, QColor(35, 35, 38));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Light, QColor(70, 70, 70));
    dark.setColor(QPalette::Dark, QColor(20, 20, 20));
    dark.setColor(QPalette::Mid, QColor(50, 50, 50));
    QApplication::setPalette(dark);
    const QImage darkImage = render();
    QApplication::setPalette(original);

    QCOMPARE(darkImage.size(), light.size());
    int differing = 0;
    for (int y = 0; y < light.height(); ++y) {
        for (int x = 0; x < light.width(); ++x)
            differing += light.pixel(x, y) != darkImage.pixel(x, y);
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

void tst_Layout::iconAtEverySize()
{
    // Title bars and task lists get the sizes the window manager asks for;
    // the pictures in the about box and the exit window are scaled to fit.
    const QIcon icon = form<frmMain>()->windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize> {QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    for (const int size : {16, 34, 36, 48, 72, 200}) {
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The rose disc with its purple rim: coloured in the middle, clear in
        // the corners.
        QCOMPARE(QColor(image.pixel(size / 2, size / 4)).alpha(), 255);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
#ifdef HX_ICON_SVG
    // The sizes the build renders come straight from the drawing, unscaled;
    // every other size it is shown at (the about box 34, the exit window 36,
    // twice those on HiDPI screens, what a task list asks for) is as smooth
    // as the drawing rendered at that size: no blocky steps from a scaling
    // that drops or doubles pixels.
    QSvgRenderer drawing(QStringLiteral(HX_ICON_SVG));
    const auto rendered = [&drawing](int size) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
        return image;
    };
    for (const int size : {16, 32, 48, 128}) {
        const QImage expected = rendered(size);
        QCOMPARE(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(expected.format()), expected);
    }
    for (const int size : {20, 24, 34, 36, 40, 64, 68, 72, 96, 200}) {
        const QImage expected = rendered(size);
        const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(expected.format());
        qint64 total = 0;
        int largest = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                for (const int d :
                     {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)}) {
                    total += qAbs(d);
                    largest = qMax(largest, qAbs(d));
                }
            }
        }
        // A smooth scaling stays within 6 on average and 100 at any pixel of
        // the drawing (measured: at most 5.2 and 94); dropping or doubling
        // pixels gives edges off by 116 and more.
        const double mean = double(total) / (4.0 * size * size);
        QVERIFY2(mean <= 6 && largest <= 100,
                 qPrintable(QStringLiteral("size %1: differs from the drawing by %2 on average, %3 at most")
                                .arg(size).arg(mean, 0, 'f', 2).arg(largest)));
    }
#endif
}

// A link the keyboard reaches with Tab shows a frame around it, so a
// sighted keyboard user sees where Enter will go.
void tst_Layout::linkReachedByTabShowsItsFocusFrame()
{
    installProgramStyle(); // as start-up does before the main window
    frmMain *window = form<frmMain>();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *forum = window->findChild<LinkLabel *>(QStringLiteral("Label61"));
    QVERIFY(forum);
    const QImage without = forum->grab().toImage();
    // Tab by Tab, as the keyboard goes.
    for (int step = 0; step < 20 && !forum->hasFocus(); ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(forum->hasFocus());
    const QImage with = forum->grab().toImage();
    QCOMPARE(with.size(), without.size());

    // A frame: most pixels along the four edges change.
    int edgePixels = 0;
    int changed = 0;
    const int margin = qCeil(with.devicePixelRatio());
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (x >= margin && y >= margin && x < with.width() - margin && y < with.height() - margin)
                continue;
            ++edgePixels;
            changed += with.pixel(x, y) != without.pixel(x, y);
        }
    }
    QVERIFY2(changed * 2 > edgePixels, qPrintable(QStringLiteral("%1 of %2").arg(changed).arg(edgePixels)));
}

void tst_Layout::aboutBoxDetailsLinkSitsAtTheRight()
{
    frmAbout *about = form<frmAbout>();
    about->show();
    auto *details = about->findChild<QLabel *>(QStringLiteral("Label5"));
    QVERIFY(details);
    const auto [first, last] = inkColumns(details);
    QVERIFY(last >= first);
    // Its text ends where its box ends, with the room to spare on its left.
    const QString where = QStringLiteral("text from %1 to %2 of %3").arg(first).arg(last).arg(details->width());
    QVERIFY2(details->width() - 1 - last <= 2, qPrintable(where));
    QVERIFY2(first > details->width() - 1 - last, qPrintable(where));
}

void tst_Layout::sansSerifStandsInForAMissingFamily_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("there") << "Verdana" << QStringList {"C059", "Verdana"} << "Verdana";
    QTest::newRow("there, named otherwise") << "Verdana" << QStringList {"verdana"} << "Verdana";
    // Wine without Verdana: a serif comes first in the alphabet.
    QTest::newRow("missing, under Wine") << "Verdana" << QStringList {"C059", "DejaVu Serif", "DejaVu Sans", "Tahoma"}
                                         << "DejaVu Sans";
    QTest::newRow("missing, on Windows") << "Verdana" << QStringList {"Cambria", "Segoe UI", "Tahoma"} << "Tahoma";
    QTest::newRow("exit window's caption") << "MS Sans Serif" << QStringList {"C059", "Verdana"} << "Verdana";
    QTest::newRow("none of them") << "Verdana" << QStringList {"C059", "P052"} << "";
}

void tst_Layout::sansSerifStandsInForAMissingFamily()
{
    QFETCH(QString, wanted);
    QFETCH(QStringList, installed);
    QFETCH(QString, chosen);
    QCOMPARE(Look::sansFamily(wanted, installed), chosen);
}

void tst_Layout::lettersSpacedEvenlyAt125Percent_data()
{
    QTest::addColumn<std::function<QWidget *()>>("window");
    QTest::newRow("main") << std::function<QWidget *()>([]() -> QWidget * { return form<frmMain>(); });
    QTest::newRow("result") << std::function<QWidget *()>([]() -> QWidget * { return form<frmDisplay>(); });
    QTest::newRow("about") << std::function<QWidget *()>([]() -> QWidget * { return form<frmAbout>(); });
    QTest::newRow("exit") << std::function<QWidget *()>([]() -> QWidget * { return form<frmNagScreen2>(); });
}

void tst_Layout::lettersSpacedEvenlyAt125Percent()
{
    // Letters fitted to whole pixels at 125 % take widths a quarter pixel
    // off their own, gaps that show: "Ura nus". Every letter of the windows'
    // text ends where it ends unhinted.
    QFETCH(std::function<QWidget *()>, window);
    const QString text = QStringLiteral("Uranus in Your Chart is Placed in Aquarius, Sagittarius");
    const QList<QWidget *> controls = textControls(window());
    QVERIFY(!controls.isEmpty());
    for (const QWidget *control : controls) {
        const QFont &font = control->font();
        const QList<qreal> shown = letterEndsAt125Percent(font, font.hintingPreference(), text);
        const QList<qreal> unhinted = letterEndsAt125Percent(font, QFont::PreferNoHinting, text);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QString where = QStringLiteral("%1, %2 %3 pt: \"%4\" ends at %5 pixels, unhinted at %6")
                                      .arg(control->objectName(), font.family()).arg(font.pointSizeF())
                                      .arg(text.left(i + 1))
                                      .arg(shown[i]).arg(unhinted[i]);
            QVERIFY2(qAbs(shown[i] - unhinted[i]) < 0.1, qPrintable(where));
        }
    }
}

QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
