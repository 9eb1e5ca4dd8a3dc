#pragma once

// The fixture of the window tests: each test function runs with scripted
// seams (`seams`) and ends with every window unloaded and none left over.

#include "seamrecorder.h"

#include <QObject>
#include <memory>

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { seams = std::make_unique<SeamRecorder>(); }
    void cleanup()
    {
        unloadAllWindows();
        seams.reset();
    }

protected:
    std::unique_ptr<SeamRecorder> seams;
};
