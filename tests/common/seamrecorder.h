#pragma once

// Scripts the program's seams for a test: message boxes are recorded and
// answered, addresses are recorded instead of opened, the clock, the
// regional format and the random draw give what the test sets, and ending
// the process is counted.
// unloadAllWindows() leaves no window behind for the next test.

#include "platform/platform.h"
#include "widgets/forms.h"

#include <QApplication>
#include <QList>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QTimer>

struct SeamRecorder {
    QList<Platform::Message> messages;
    QStringList addresses;
    int processEnds = 0;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QDate today {2026, 12, 12};
    QLocale regionalFormat {QLocale::English, QLocale::UnitedStates};
    float draw = 0.0f;

    SeamRecorder()
    {
        Platform::setMessageHandler([this](const Platform::Message &message) {
            messages.append(message);
            return answer;
        });
        Platform::setAddressHandler([this](const QString &address) { addresses.append(address); });
        Platform::setDateSource([this] { return today; });
        Platform::setFormatSource([this] { return regionalFormat; });
        Platform::setRandomSource([this] { return draw; });
        Platform::setProcessEnd([this] { ++processEnds; });
    }

    ~SeamRecorder()
    {
        Platform::setMessageHandler({});
        Platform::setAddressHandler({});
        Platform::setDateSource({});
        Platform::setFormatSource({});
        Platform::setRandomSource({});
        Platform::setProcessEnd({});
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Platform::Message &message : messages)
            texts.append(message.text);
        return texts;
    }

    void clear()
    {
        messages.clear();
        addresses.clear();
        processEnds = 0;
    }
};

// Delivers what the event loop would: the posted events, then the deletions
// of unloaded windows. (Without a running loop, posted events would pile up.)
inline void processDeferredDeletes()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Unloads every window through EndProgram (the recorder keeps the process
// alive) and checks that none is left.
inline void unloadAllWindows()
{
    EndProgram();
    processDeferredDeletes();
    QVERIFY(Forms::loaded().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::topLevelWidgets().isEmpty(), 2000);
}

// A double-click as the windowing system delivers it: press, release, a
// second press that arrives as a double-click, release.
inline void doubleClick(QWidget *widget)
{
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
    QMouseEvent second(QEvent::MouseButtonDblClick, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &second);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centre);
}

// The next widget that Tab reaches after `widget`.
inline QWidget *nextTabStop(QWidget *widget)
{
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Closes whatever modal box is open after `milliseconds`, so a test that
// opens one ends even when its own steps fail to close it.
class ModalWatchdog
{
public:
    explicit ModalWatchdog(int milliseconds = 3000)
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        timer.start(milliseconds);
    }

private:
    QTimer timer;
};
