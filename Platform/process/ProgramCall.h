#pragma once

#include "Platform/core/Types.h"

#include <QString>
#include <QStringList>

namespace platform {

// What a program handler is asked to do: one run of the program at `executable`.
struct ProgramCall {
    QString executable;
    QStringList arguments;  // argv[1...], passed unchanged: there is no shell
    // A detached launch returns once the program has started; nothing waits for its end.
    bool detached = false;
    bool captureStdout = false;
    Duration timeout{};  // for a run: the limit after which the program is killed
};

}  // namespace platform
