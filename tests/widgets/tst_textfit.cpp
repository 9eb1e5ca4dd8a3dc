// Every text in its fixed place, in every language: each label, button,
// check box, frame caption, menu bar, month and sign measured with its
// control's font and wrap flags against the control's size. CTest runs it at
// the common screen scales (QT_SCALE_FACTOR 1, 1.25, 1.5, 2), where Qt's
// rounding of fonts and sizes decides what fits. A failure lists every text
// that does not fit, and every text with a character no font the program
// has draws (a box instead of a Japanese or Chinese glyph). A language
// whose translation is still empty is skipped: it would measure the English
// again. HX_TRANSLATIONS_DIR names a folder of .qm files to measure instead
// of the built-in ones.

#include "app/languages.h"
#include "common/windowtest.h"
#include "entry/frmmain.h"
#include "result/frmabout.h"
#include "result/frmdisplay.h"
#include "result/signdescriptions.h"
#include "sign/ingresstable.h"
#include "web/frmnagscreen2.h"
#include "widgets/programstyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

namespace {

class Measure
{
public:

    QStringList misfits;

    void window(QWidget *window)
    {
        for (QLabel *label : window->findChildren<QLabel *>())
            this->label(window, label);
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            this->button(window, button);
        for (QGroupBox *frame : window->findChildren<QGroupBox *>())
            groupBox(window, frame);
        if (auto *main = qobject_cast<QMainWindow *>(window))
            menuBar(main);
    }

    // The month list's entries in the list's text field.
    void monthList(QWidget *window)
    {
        auto *list = window->findChild<QComboBox *>(QStringLiteral("cboMonth"));
        QStyleOptionComboBox option;
        option.initFrom(list);
        const int field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i)
            check(metrics.horizontalAdvance(list->itemText(i)) <= field, window, list, list->itemText(i));
    }

private:
    // Whether the control's font, with the fallbacks the toolkit finds for
    // it, has a glyph for every character: glyph 0 is the empty box.
    static bool drawsEveryCharacter(QObject *control, QString text)
    {
        auto *widget = qobject_cast<QWidget *>(control);
        if (!widget)
            return true;
        text.remove(QLatin1Char('&')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        QTextLayout layout(text, widget->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            if (run.glyphIndexes().contains(0))
                return false;
        }
        return true;
    }

    // A misfit names the control, its text, and the size the text needs
    // against the room it has, so a translator sees how much to cut.
    void check(bool fits, QWidget *window, QObject *control, const QString &text, QSize needed = {},
               QSize room = {})
    {
        if (!drawsEveryCharacter(control, text)) {
            misfits.append(QStringLiteral("%1.%2: \"%3\" has a character no font draws")
                               .arg(window->objectName(), control->objectName(), text));
        }
        if (fits)
            return;
        QString line = QStringLiteral("%1.%2: \"%3\"").arg(window->objectName(),
                                                          control->objectName().isEmpty()
                                                              ? QLatin1String(control->metaObject()->className())
                                                              : control->objectName(),
                                                          text);
        if (needed.isValid())
            line += QStringLiteral(" needs %1x%2 in %3x%4")
                        .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
        misfits.append(line);
    }

    void label(QWidget *window, QLabel *label)
    {
        if (label->text().isEmpty() || label->objectName().isEmpty())
            return;
        const QFontMetrics metrics(label->font());
        const QRect room(0, 0, label->contentsRect().width(), label->contentsRect().height());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(room, flags, label->text());
        // Inside its container as well: labels sized to their text grow.
        const bool inside = label->x() + label->width() <= label->parentWidget()->width();
        const bool high = needed.height() <= room.height() || inkInside(label, room, needed);
        check(needed.width() <= room.width() && high && inside, window, label, label->text(), needed.size(),
              room.size());
    }

    // Scripts with marks above and below their letters (Thai) take taller
    // lines than the box's font; what must stay inside the box is the ink,
    // with the lines where the label puts them (`block`).
    static bool inkInside(QLabel *label, const QRect &room, const QRect &block)
    {
        QString text = label->text();
        text.remove(QLatin1Char('&'));
        QTextLayout layout(text, label->font());
        QTextOption option;
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        QRectF ink;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                ink |= run.rawFont().boundingRect(glyphs[i]).translated(positions[i]);
        }
        ink.translate(0, block.top());
        return ink.top() >= 0 && ink.bottom() <= room.height();
    }

    void button(QWidget *window, QAbstractButton *button)
    {
        if (button->objectName().isEmpty() || button->objectName().startsWith(QLatin1String("qt_")))
            return; // Qt's own, such as the menu bar's extension button
        const QFontMetrics metrics(button->font());
        const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
        QStyle *style = button->style();
        int extraWidth = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                              + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        if (qobject_cast<QCheckBox *>(button))
            extraWidth = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
                + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
        check(text.width() + extraWidth <= button->width() && text.height() <= button->height(), window,
              button, button->text(), text + QSize(extraWidth, 0), button->size());
    }

    void groupBox(QWidget *window, QGroupBox *frame)
    {
        const QFontMetrics metrics(frame->font());
        check(metrics.horizontalAdvance(frame->title()) + 16 <= frame->width(), window, frame, frame->title());
    }

    // The menu bar's entries side by side on one line: Qt hides what does not
    // fit behind an extension button.
    void menuBar(QMainWindow *window)
    {
        QMenuBar *bar = window->menuBar();
        QStyle *style = bar->style();
        const QFontMetrics metrics(bar->font());
        int width = 0;
        QStringList texts;
        for (QAction *action : bar->actions()) {
            QStyleOptionMenuItem option;
            option.initFrom(bar);
            option.text = action->text();
            const QSize text = metrics.size(Qt::TextShowMnemonic, action->text());
            const int padding = style->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, bar).width() - text.width();
            width += text.width() + padding + style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
            texts.append(action->text());
        }
        const int frame = 2 * (style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar)
                               + style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar));
        check(width + frame <= window->width(), window, bar, texts.join(QLatin1Char(' ')));
    }
};

} // namespace

class tst_TextFit : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase() { installProgramStyle(); }
    void everyTextFits_data();
    void everyTextFits();

private:
    QTranslator translator;
};

void tst_TextFit::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringList {QStringLiteral("en")} + shippedTranslations)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_TextFit::everyTextFits()
{
    QFETCH(QString, language);

    if (language != QLatin1String("en")) {
        // A translator measures a file of their own without a build:
        // HX_TRANSLATIONS_DIR=<folder of qelvaris_<language>.qm>.
        const QString folder = qEnvironmentVariable("HX_TRANSLATIONS_DIR", QStringLiteral(":/i18n"));
        QVERIFY(translator.load(folder + QStringLiteral("/qelvaris_") + language + QStringLiteral(".qm")));
        if (translator.isEmpty())
            QSKIP("not translated yet");
        QCoreApplication::installTranslator(&translator);
    }
    const auto removeTranslator = qScopeGuard([this] { QCoreApplication::removeTranslator(&translator); });

    Measure measure;
    frmMain *main = form<frmMain>();
    measure.window(main);
    measure.monthList(main);

    frmDisplay *display = form<frmDisplay>();
    for (int sign = 0; sign < signCount; ++sign) {
        const QString name = QString::fromLatin1(signName(Sign(sign)));
        display->setRebellionSign(name);
        display->setSignDescription(signDescriptionFor(name).value());
        measure.window(display);
    }
    measure.window(form<frmAbout>());

    for (const float draw : {0.0f, 0.3f, 0.6f, 0.9f}) {
        seams->draw = draw;
        measure.window(form<frmNagScreen2>());
        unloadForm<frmNagScreen2>(); // ends the program; the recorder keeps the test running
        processDeferredDeletes();
    }

    measure.misfits.removeDuplicates();
    // One line each: a long list in the failure message would be cut short.
    for (const QString &misfit : std::as_const(measure.misfits))
        qWarning().noquote() << misfit;
    QVERIFY2(measure.misfits.isEmpty(), qPrintable(QString::number(measure.misfits.size())
                                                   + QStringLiteral(" texts do not fit (listed above)")));
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
