// 10,000 find and Back cycles in one process, alternating dates across all
// twelve signs: the loaded windows return to their start after every cycle,
// and resident memory after the last cycle stays within 2 MiB of that after
// the first 100.

#include "common/seamrecorder.h"
#include "entry/frmmain.h"
#include "result/frmdisplay.h"
#include "sign/ingresstable.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

class tst_Soak : public QObject
{
    Q_OBJECT

private slots:
    void findAndBackCycles();
};

void tst_Soak::findAndBackCycles()
{
    SeamRecorder seams;
    frmMain *main = form<frmMain>();
    main->show();
    main->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("ANNA"));
    auto *years = main->findChild<QComboBox *>(QStringLiteral("cboYear"));
    auto *find = main->findChild<QPushButton *>(QStringLiteral("cmdNext"));

    // One whole year in each sign, from 1900 on.
    const int yearsBySign[signCount] = {1930, 1937, 1944, 1951, 1958, 1964, 1971, 1977, 1901, 1906, 1914, 1922};

    // The exit window stays loaded once the first find has loaded it.
    find->click();
    loadedForm<frmDisplay>()->cmdBack_Click();
    processDeferredDeletes();
    const int loadedAtStart = Forms::loaded().size();

    const int cycles = qEnvironmentVariableIntValue("HX_SOAK_CYCLES") > 0
        ? qEnvironmentVariableIntValue("HX_SOAK_CYCLES") : 10000;
    long afterFirstHundred = 0;
    QSet<QString> signsSeen;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        years->setCurrentIndex(yearsBySign[cycle % signCount] - firstCoveredYear);
        find->click();
        frmDisplay *display = loadedForm<frmDisplay>();
        QVERIFY(display);
        signsSeen.insert(display->rebellionSign());
        display->cmdBack_Click();
        processDeferredDeletes();
        QCOMPARE(Forms::loaded().size(), loadedAtStart);
        if (cycle == 100)
            afterFirstHundred = residentKiB();
    }
    QCOMPARE(signsSeen.size(), signCount);
    QVERIFY(seams.messages.isEmpty());
    const long atEnd = residentKiB();
    qInfo("resident memory after 100 cycles: %ld KiB, after %d: %ld KiB", afterFirstHundred, cycles, atEnd);
#ifndef __SANITIZE_ADDRESS__ // the sanitizer holds freed memory back; its leak check stands in
    QVERIFY2(atEnd - afterFirstHundred <= 2048, qPrintable(QStringLiteral("grew by %1 KiB").arg(atEnd - afterFirstHundred)));
#endif
    unloadAllWindows();
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
