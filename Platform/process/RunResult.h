#pragma once

#include <QByteArray>

namespace platform {

// How a program run ended.
struct RunResult {
    bool launched = false;
    bool timedOut = false;    // killed at the time limit
    int exitStatus = -1;      // the exit code; -1 unless the program exited normally
    QByteArray standardOutput;  // when captured

    bool operator==(const RunResult&) const = default;
};

}  // namespace platform
