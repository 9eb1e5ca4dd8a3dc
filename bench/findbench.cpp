// Times the find command as the user meets it: from the click on the find
// button to the result window painted, over 1,000 finds in one process
// (with Back between them, not timed). Prints the median and the 95th
// percentile in milliseconds.

#include "entry/frmmain.h"
#include "platform/platform.h"
#include "result/frmdisplay.h"
#include "widgets/forms.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes when the watched window has painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Platform::setAddressHandler([](const QString &) {});
    Platform::setProcessEnd([] {});

    frmMain *main = form<frmMain>();
    main->show();
    main->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("ANNA"));
    auto *years = main->findChild<QComboBox *>(QStringLiteral("cboYear"));
    auto *find = main->findChild<QPushButton *>(QStringLiteral("cmdNext"));

    constexpr int finds = 1000;
    std::vector<double> times;
    times.reserve(finds);
    for (int i = 0; i < finds; ++i) {
        years->setCurrentIndex((i * 7) % years->count());
        QCoreApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        find->click();
        PaintWatch watch;
        form<frmDisplay>()->installEventFilter(&watch);
        while (!watch.painted && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        times.push_back(timer.nsecsElapsed() / 1e6);
        form<frmDisplay>()->removeEventFilter(&watch);

        form<frmDisplay>()->cmdBack_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::sort(times.begin(), times.end());
    std::printf("%.3f %.3f\n", times[finds / 2], times[finds * 95 / 100]);
    EndProgram();
    return 0;
}
