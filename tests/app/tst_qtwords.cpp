// Qt's own words that the program shows come from the contexts of Qt's
// catalogues that the Windows setup program ships (hx_qt_contexts, the rest
// is left out): every text the toolkit asks a translator for while the
// program's windows, message boxes, context menus and what a screen reader
// hears are made, and that Qt's full catalogue translates, lies in one of
// those contexts.

#include "common/seamrecorder.h"
#include "entry/frmmain.h"
#include "platform/platform.h"
#include "result/frmabout.h"
#include "result/frmdisplay.h"
#include "web/frmnagscreen2.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

// Answers nothing, and notes every text it is asked for.
class RecordingTranslator : public QTranslator
{
public:
    struct Text {
        QByteArray context, source, disambiguation;
    };

    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        asked.append({context, source, disambiguation});
        return {};
    }
    bool isEmpty() const override { return false; }

    mutable QList<Text> asked;
};

// What a screen reader hears of each control of `window`: its actions and
// their keys.
void hearEveryControl(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible)
            continue;
        for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                             QAccessible::Help, QAccessible::Accelerator})
            accessible->text(kind);
        if (QAccessibleActionInterface *actions = accessible->actionInterface()) {
            for (const QString &action : actions->actionNames()) {
                actions->localizedActionName(action);
                actions->localizedActionDescription(action);
                actions->keyBindingsForAction(action);
            }
        }
    }
}

} // namespace

class tst_QtWords : public QObject
{
    Q_OBJECT

private slots:
    void shownWordsAreInTheShippedContexts();
};

void tst_QtWords::shownWordsAreInTheShippedContexts()
{
    QTranslator full;
    if (!full.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QSKIP("Qt's German catalogue is not installed here");
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder); // Qt asks whether the language is right to left

    // The message boxes the program shows: OK, and Yes and No.
    for (const QMessageBox::StandardButtons buttons : {QMessageBox::StandardButtons(QMessageBox::Ok),
                                                       QMessageBox::Yes | QMessageBox::No}) {
        QTimer::singleShot(0, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        Platform::showMessage({QStringLiteral("?"), QMessageBox::Question, buttons});
    }
    QVERIFY(!QApplication::activeModalWidget());

    const std::initializer_list<QWidget *> windows {form<frmMain>(), form<frmDisplay>(), form<frmAbout>(),
                                                    form<frmNagScreen2>()};
    for (QWidget *window : windows) {
        window->show();
        hearEveryControl(window);
        // The text boxes' context menus.
        for (QLineEdit *box : window->findChildren<QLineEdit *>())
            std::unique_ptr<QMenu>(box->createStandardContextMenu());
        for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
            std::unique_ptr<QMenu>(box->createStandardContextMenu());
        // The menus, and what a screen reader hears of their entries.
        if (auto *main = qobject_cast<QMainWindow *>(window)) {
            for (QAction *entry : main->menuBar()->actions()) {
                if (entry->menu())
                    hearEveryControl(entry->menu());
            }
            QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(main->menuBar());
            for (int i = 0; bar && i < bar->childCount(); ++i)
                bar->child(i)->text(QAccessible::Accelerator);
        }
    }
    unloadAllWindows();
    QCoreApplication::removeTranslator(&recorder);

    const QStringList shipped = QStringLiteral(HX_QT_CONTEXTS).split(QLatin1Char(','));
    QSet<QString> needed;
    for (const RecordingTranslator::Text &text : std::as_const(recorder.asked)) {
        if (!full.translate(text.context, text.source, text.disambiguation).isEmpty())
            needed.insert(QString::fromUtf8(text.context));
    }
    QVERIFY2(needed.contains(QStringLiteral("QPlatformTheme")), "no message box button was asked for");
    for (const QString &context : std::as_const(needed))
        QVERIFY2(shipped.contains(context), qPrintable(context + QStringLiteral(" is shown but not shipped")));
}

QTEST_MAIN(tst_QtWords)
#include "tst_qtwords.moc"
