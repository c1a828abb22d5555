#pragma once

#include "Platform/exec/Task.h"

#include <QtGlobal>

#include <optional>

namespace varomint {

// How busy a process was over a short sampling interval.
struct ProcessStats {
    // Per cent of one processor core; above 100 when several cores were busy.
    double cpuPercent = 0;
    // Resident memory at the end of the interval.
    qint64 memoryBytes = 0;

    bool operator==(const ProcessStats&) const = default;

    // Samples `pid` twice, 0.2 s apart; nothing when the process cannot be read. Safe on any queue.
    static platform::Task<std::optional<ProcessStats>> sample(qint32 pid);
};

}  // namespace varomint
