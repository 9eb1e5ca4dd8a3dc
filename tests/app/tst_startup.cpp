// The start-up sequence: a second instance is refused before any window
// exists; otherwise the reminder's question comes before the main window,
// which is then the only window loaded, with the co-brand draw applied. The
// lock lives only in a folder of the user's own; the toolkit's messages are
// dropped but for the failures that stop the program.

#include "app/startup.h"
#include "common/scratchsettings.h"
#include "common/seamrecorder.h"
#include "entry/frmmain.h"
#include "platform/sessionplatforms.h"
#include "platform/settingsstore.h"
#include "platform/singleinstance.h"
#include "platform/toolkitmessages.h"
#include "result/frmabout.h"
#include "result/frmdisplay.h"
#include "web/frmnagscreen2.h"
#include "web/promotion.h"
#include "web/updatereminder.h"
#include "widgets/programicon.h"
#include "widgets/programstyle.h"

#include <QSettings>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Each test function gets a fresh SeamRecorder and an emptied store, and ends with every window
// unloaded. The lock and the settings live in the scratch folder for the whole program.
class tst_StartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void secondInstanceIsRefused();
    void firstRunShowsOnlyMainWindow();
    void dueReminderAsksBeforeMainWindow();
    void staleLockDoesNotRefuse_data();
    void staleLockDoesNotRefuse();
    void applicationNameDropsExtension_data();
    void applicationNameDropsExtension();
    void platformInWaylandSession_data();
    void platformInWaylandSession();
    void lockFolderMustBeTheUsersAlone_data();
    void lockFolderMustBeTheUsersAlone();
    void lockThatCannotBeMadeDoesNotRefuse();
    void toolkitMessages_data();
    void toolkitMessages();

private:
    // The lock file sits in the scratch folder, so no test touches a lock an installed copy might
    // hold.
    QString lockPath() const { return folder.filePath(QStringLiteral("test.lock")); }

    ScratchSettings folder;
    // Held by pointer so that init can build a new recorder for each test function, and cleanup
    // can destroy it, clearing every seam handler.
    std::unique_ptr<SeamRecorder> seams;
};

void tst_StartUp::initTestCase()
{
    QVERIFY(folder.isValid());
}

void tst_StartUp::init()
{
    seams = std::make_unique<SeamRecorder>();
    // Empties the store so that a reminder date written by one test function cannot decide what
    // the next one sees.
    ScratchSettings::clear();
}

void tst_StartUp::cleanup()
{
    // Windows are unloaded while the recorder is still installed, so EndProgram's end of the
    // process is only counted. Resetting the recorder afterwards clears the handlers.
    unloadAllWindows();
    seams.reset();
}

void tst_StartUp::secondInstanceIsRefused()
{
    // This instance keeps holding the lock until the function returns, so the second one, on the
    // same path, finds it taken.
    SingleInstance running(lockPath());
    QVERIFY(running.tryAcquire());

    SingleInstance second(lockPath());
    QVERIFY(!startUp(second));
    QCOMPARE(seams->messageTexts(), QStringList {QStringLiteral("Application is already running")});
    QCOMPARE(seams->messages.first().icon, QMessageBox::Information);
    // The refusal message is followed by exactly one counted end of the process.
    QCOMPARE(seams->processEnds, 1);
    QVERIFY(Forms::loaded().isEmpty());
    QVERIFY(ReadSetting(reminderKey).isEmpty()); // it ended before the reminder
    // The refusal, shown before any window of the program, carries its icon.
    QCOMPARE(QApplication::windowIcon().pixmap(32).toImage(), programIcon().pixmap(32).toImage());
}

void tst_StartUp::firstRunShowsOnlyMainWindow()
{
    SingleInstance instance(lockPath());
    // A draw of 0.0 must lead to intCoBrandRandomNumber being 1.
    seams->draw = 0.0f; // co-brand offer in front
    QVERIFY(startUp(instance));

    QVERIFY(seams->messages.isEmpty());
    QCOMPARE(formState<frmMain>(), FormState::Visible);
    QCOMPARE(formState<frmDisplay>(), FormState::NotLoaded);
    QCOMPARE(formState<frmAbout>(), FormState::NotLoaded);
    QCOMPARE(formState<frmNagScreen2>(), FormState::NotLoaded);
    QCOMPARE(int(intCoBrandRandomNumber), 1);
    auto *strip = loadedForm<frmMain>()->findChild<QWidget *>(QStringLiteral("Frame5"));
    // children() lists widgets in stacking order, so the label being last means it was raised
    // above its siblings in the strip.
    QCOMPARE(strip->children().last()->objectName(), QStringLiteral("lblCobrand"));
    // A first run stores today's date, in the regional format the recorder supplies, as the
    // reminder date.
    QCOMPARE(ReadSetting(reminderKey), reminderDateText(seams->today, seams->regionalFormat));
    QVERIFY(qobject_cast<ProgramStyle *>(QApplication::style()));
}

void tst_StartUp::dueReminderAsksBeforeMainWindow()
{
    // A reminder date twenty days back counts as due, so start-up asks its question.
    WriteSetting(reminderKey, reminderDateText(seams->today.addDays(-20), seams->regionalFormat));
    seams->answer = QMessageBox::Yes;
    FormState mainWhenAsked = FormState::Visible;
    // Replaces the recorder's handler so that the main window's state is captured at the moment
    // the question is asked. Answering Yes must then open exactly one address.
    Platform::setMessageHandler([&](const Platform::Message &message) {
        seams->messages.append(message);
        mainWhenAsked = formState<frmMain>();
        return QMessageBox::Yes;
    });
    SingleInstance instance(lockPath());
    QVERIFY(startUp(instance));

    QCOMPARE(seams->messages.size(), 1);
    QCOMPARE(mainWhenAsked, FormState::NotLoaded);
    QCOMPARE(seams->addresses.size(), 1);
    QCOMPARE(formState<frmMain>(), FormState::Visible);
}

void tst_StartUp::staleLockDoesNotRefuse_data()
{
    // The process a killed instance's lock names: gone, or one that is alive
    // under the program's name, as where process numbers start afresh (a PID
    // namespace, a new Wine session, Windows after a restart) and the new
    // instance gets the number the old one had.
    QTest::addColumn<qint64>("holder");
    // A process number that this row takes as belonging to no live process.
    QTest::newRow("gone") << qint64(999999);
    // The test's own process number: alive, and running under the program's name.
    QTest::newRow("number reused by this start") << QCoreApplication::applicationPid();
}

void tst_StartUp::staleLockDoesNotRefuse()
{
    QFETCH(qint64, holder);
    // The lock as earlier versions of the program left it.
    QFile stale(lockPath());
    QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The host as the lock names it: on Windows the computer's name.
#ifdef Q_OS_WIN
    const QByteArray host = qgetenv("COMPUTERNAME");
#else
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
#endif
    // The lock's layout: process number, application name and host, each on its own line.
    stale.write(QByteArray::number(holder) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n" + host + "\n");
    stale.close();

    SingleInstance instance(lockPath());
    QVERIFY(instance.tryAcquire());
    SingleInstance second(lockPath());
    // The second refusal shows that the first acquire replaced the stale lock with a live one.
    QVERIFY(!second.tryAcquire());
}

void tst_StartUp::applicationNameDropsExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("as delivered") << "HXFreeQelvaris" << "HXFreeQelvaris";
    QTest::newRow("image extension") << "HXFreeQelvaris.AppImage" << "HXFreeQelvaris";
    QTest::newRow("dotted copy") << "Qel.v2" << "Qel";
    // Only the last extension is dropped.
    QTest::newRow("last dot only") << "Qel.v2.bak" << "Qel.v2";
    // A name that is nothing but an extension is kept whole.
    QTest::newRow("all extension") << ".hidden" << ".hidden";
}

void tst_StartUp::applicationNameDropsExtension()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QCOMPARE(applicationNameFor(file), name);
}

void tst_StartUp::platformInWaylandSession_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("platforms");
    // With no choice made and both an X11 and a Wayland display present, the order given is xcb
    // then wayland.
    QTest::newRow("Wayland with Xwayland") << QByteArray() << QByteArray(":0") << QByteArray("wayland-0")
                                           << QByteArray("xcb;wayland");
    // A platform the user already chose yields an empty result, so the choice stands.
    QTest::newRow("the user's choice") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
                                       << QByteArray();
    // With only one kind of display present, the result is empty as well.
    QTest::newRow("Wayland alone") << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray();
    QTest::newRow("X11 alone") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray();
}

void tst_StartUp::platformInWaylandSession()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, platforms);
    QCOMPARE(preferredPlatforms(chosen, x11, wayland), platforms);
}

void tst_StartUp::lockFolderMustBeTheUsersAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("private_");
    QTest::newRow("mode 0700") << "0700" << true;
    QTest::newRow("group may enter") << "0750" << false;
    QTest::newRow("everyone may write") << "1777" << false;
    QTest::newRow("link to a private folder") << "link" << false;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("no path") << "" << false;
}

void tst_StartUp::lockFolderMustBeTheUsersAlone()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps the lock in the user's own application data, guarded by its access list");
#else
    QFETCH(QString, kind);
    QFETCH(bool, private_);
    // A folder of mode 0700 that the link row points at; a link is refused even though its target
    // would pass.
    const QString target = folder.filePath(QStringLiteral("private"));
    QDir().mkpath(target);
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0700) == 0);
    // The empty kind gives an empty path. "missing" names a path that nothing below creates.
    const QString path = kind.isEmpty() ? QString() : folder.filePath(QStringLiteral("candidate-") + kind);
    if (kind == QLatin1String("link")) {
        QFile::link(target, path);
    } else if (kind == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (!kind.isEmpty() && kind.front().isDigit()) {
        QDir().mkpath(path);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), kind.toUInt(nullptr, 8)) == 0);
    }
    QCOMPARE(isPrivateFolder(path), private_);
#endif
}

void tst_StartUp::lockThatCannotBeMadeDoesNotRefuse()
{
    // A lock path below a file: no lock can be made, which says nothing of a
    // running instance.
    QFile file(folder.filePath(QStringLiteral("plain-file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    SingleInstance instance(file.fileName() + QStringLiteral("/test.lock"));
    QVERIFY(instance.tryAcquire());
}

void tst_StartUp::toolkitMessages_data()
{
    // Each message as "type category text"; the type a letter: d debug,
    // i information, w warning, c critical, f fatal.
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("printed");
    // "w default " is ten characters, so page.mid(10) is the message text alone, reused under the
    // qt.services category.
    const QString page = QStringLiteral("w default Unable to launch https://www.halvexa.example/?taf1=ANNA");
    // The platform warning before the fatal message is printed, not the fatal text.
    QTest::newRow("no display") << QStringList {"w qt.qpa.xcb could not connect to display :97",
                                                "f default This application failed to start.\nReinstall."}
                                << "prog: could not connect to display :97\n";
    // Of several platform warnings and criticals, the last one before the fatal message is
    // printed.
    QTest::newRow("the last platform warning")
        << QStringList {"w qt.qpa.plugin Could not find the Qt platform plugin \"wayland\" in \"\"",
                        "c qt.qpa.xcb could not connect to display", "f default This application failed to start."}
        << "prog: could not connect to display\n";
    // Only the first line of the fatal text is printed.
    QTest::newRow("fatal alone, first line") << QStringList {"f default This application failed.\n\nAvailable: xcb."}
                                             << "prog: This application failed.\n";
    // The earlier address warning is dropped; the lost connection is printed.
    QTest::newRow("display lost") << QStringList {page, "w default The X11 connection broke: I/O error (code 1)"}
                                  << "prog: The X11 connection broke: I/O error (code 1)\n";
    QTest::newRow("compositor lost")
        << QStringList {"w default The Wayland connection broke. Did the Wayland compositor die?"}
        << "prog: The Wayland connection broke. Did the Wayland compositor die?\n";
    // An empty expected output means the filter printed nothing and the program carries on.
    QTest::newRow("fall-back to X11") << QStringList {"w qt.qpa.plugin Could not find the Qt platform plugin"} << "";
    QTest::newRow("an address") << QStringList {page, "w qt.services " + page.mid(10)} << "";
    // Debug and information messages from platform categories are not printed, even when a fatal
    // message follows.
    QTest::newRow("platform debug before a failure")
        << QStringList {"d qt.qpa.input.events key press ANNA", "i qt.qpa.xcb typed ANNA",
                        "f default The toolkit failed."}
        << "prog: The toolkit failed.\n";
}

void tst_StartUp::toolkitMessages()
{
    QFETCH(QStringList, messages);
    QFETCH(QString, printed);
    ToolkitMessageFilter filter("prog");
    QString output;
    for (const QString &message : messages) {
        constexpr QtMsgType types[] = {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg, QtFatalMsg};
        // The leading letter's place in "diwcf" indexes the types: 'w' is at 2, giving
        // QtWarningMsg.
        const QtMsgType type = types[QStringLiteral("diwcf").indexOf(message.front())];
        // The second space-separated field is the category. section(' ', 2) keeps the rest of the
        // text, spaces included.
        const QByteArray category = message.section(' ', 1, 1).toUtf8();
        // take returns a line only when the program must end; earlier messages are held back or
        // dropped.
        if (const std::optional<std::string> line = filter.take(type, category.constData(), message.section(' ', 2))) {
            output = QString::fromStdString(*line);
            break; // the program ends there
        }
    }
    QCOMPARE(output, printed);
}

QTEST_MAIN(tst_StartUp)
#include "tst_startup.moc"
