#pragma once

#include <QtGlobal>

namespace platform {

// The system's other name for a running process (GetProcessForPID).
struct ProcessSerialNumber {
    quint32 highLongOfPSN = 0;
    quint32 lowLongOfPSN = 0;

    bool operator==(const ProcessSerialNumber&) const = default;
};

}  // namespace platform
