#pragma once

#include <QtGlobal>

#include <limits>
#include <optional>

namespace quellarix {

// Views and stored settings hold window numbers as signed 64-bit values (a negative one names a
// process instead). Only a number in 1...UINT32_MAX names a window of the window server; 0 is its
// null window.
constexpr std::optional<quint32> windowNumber(qint64 value) {
    if (value <= 0 || value > qint64(std::numeric_limits<quint32>::max())) return std::nullopt;
    return quint32(value);
}

// A windowless entry is numbered minus its application's process id. Only a negation that is a
// positive 32-bit process id names one; minus the smallest 64-bit number has no value at all.
constexpr std::optional<qint32> processOfEntry(qint64 value) {
    if (value >= 0 || value < -qint64(std::numeric_limits<qint32>::max())) return std::nullopt;
    return qint32(-value);
}

}  // namespace quellarix
