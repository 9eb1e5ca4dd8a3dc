// The start-up sequence: a second instance is refused before any window
// exists; otherwise the reminder's question comes before the main window,
// which is then the only window loaded, with the co-brand draw applied.

#include "app/programstyle.h"
#include "app/settingsstore.h"
#include "common/scratchsettings.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "common/seamrecorder.h"
#include "entry/frmmain.h"
#include "result/frmabout.h"
#include "result/frmdisplay.h"
#include "web/frmnagscreen2.h"
#include "web/promotion.h"
#include "web/updatereminder.h"

#include <QSettings>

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
    void staleLockDoesNotRefuse();
    void applicationNameDropsExtension_data();
    void applicationNameDropsExtension();

private:
    QString lockPath() const { return folder.filePath(QStringLiteral("test.lock")); }

    ScratchSettings folder;
    std::unique_ptr<SeamRecorder> seams;
};

void tst_StartUp::initTestCase()
{
    QVERIFY(folder.isValid());
}

void tst_StartUp::init()
{
    seams = std::make_unique<SeamRecorder>();
    ScratchSettings::clear();
}

void tst_StartUp::cleanup()
{
    unloadAllWindows();
    seams.reset();
}

void tst_StartUp::secondInstanceIsRefused()
{
    SingleInstance running(lockPath());
    QVERIFY(running.tryAcquire());

    SingleInstance second(lockPath());
    QVERIFY(!startUp(second));
    QCOMPARE(seams->messageTexts(), QStringList {QStringLiteral("Application is already running")});
    QCOMPARE(seams->messages.first().icon, QMessageBox::Information);
    QCOMPARE(seams->processEnds, 1);
    QVERIFY(Forms::loaded().isEmpty());
    QVERIFY(ReadSetting(reminderKey).isEmpty()); // it ended before the reminder
}

void tst_StartUp::firstRunShowsOnlyMainWindow()
{
    SingleInstance instance(lockPath());
    seams->draw = 0.0f; // co-brand offer in front
    QVERIFY(startUp(instance));

    QVERIFY(seams->messages.isEmpty());
    QCOMPARE(formState<frmMain>(), FormState::Visible);
    QCOMPARE(formState<frmDisplay>(), FormState::NotLoaded);
    QCOMPARE(formState<frmAbout>(), FormState::NotLoaded);
    QCOMPARE(formState<frmNagScreen2>(), FormState::NotLoaded);
    QCOMPARE(int(intCoBrandRandomNumber), 1);
    auto *strip = loadedForm<frmMain>()->findChild<QWidget *>(QStringLiteral("Frame5"));
    QCOMPARE(strip->children().last()->objectName(), QStringLiteral("lblCobrand"));
    QCOMPARE(ReadSetting(reminderKey), reminderDateText(seams->today));
    QVERIFY(qobject_cast<ProgramStyle *>(QApplication::style()));
}

void tst_StartUp::dueReminderAsksBeforeMainWindow()
{
    WriteSetting(reminderKey, reminderDateText(seams->today.addDays(-20)));
    seams->answer = QMessageBox::Yes;
    FormState mainWhenAsked = FormState::Visible;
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

void tst_StartUp::staleLockDoesNotRefuse()
{
    // A lock naming a process that no longer exists, as a killed instance
    // leaves it.
    QFile stale(lockPath());
    QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stale.write("999999\n" + QCoreApplication::applicationName().toUtf8() + "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();

    SingleInstance instance(lockPath());
    QVERIFY(instance.tryAcquire());
}

void tst_StartUp::applicationNameDropsExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("as delivered") << "HXFreeQelvaris" << "HXFreeQelvaris";
    QTest::newRow("image extension") << "HXFreeQelvaris.AppImage" << "HXFreeQelvaris";
    QTest::newRow("dotted copy") << "Qel.v2" << "Qel";
    QTest::newRow("last dot only") << "Qel.v2.bak" << "Qel.v2";
    QTest::newRow("all extension") << ".hidden" << ".hidden";
}

void tst_StartUp::applicationNameDropsExtension()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QCOMPARE(applicationNameFor(file), name);
}

QTEST_MAIN(tst_StartUp)
#include "tst_startup.moc"
