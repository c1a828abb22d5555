#pragma once

#include <QtGlobal>

namespace platform {

// What the kernel counts for one process: its processor time so far and its resident memory.
struct TaskInfo {
    // Nanoseconds of processor time in user and in system mode, summed over its threads.
    quint64 totalUserNanoseconds = 0;
    quint64 totalSystemNanoseconds = 0;
    quint64 residentBytes = 0;
    // When the process started, in the backend's own unit; a different value under the same
    // pid means the pid was reused. 0 when unknown.
    qint64 startTime = 0;

    bool operator==(const TaskInfo&) const = default;
};

}  // namespace platform
