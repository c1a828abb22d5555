#pragma once

#include <QString>

#include <cstdint>

namespace platform {

// The unified system log: lines tagged with a subsystem and a category. Thread-safe.
class SystemLog {
public:
    // The system's log type numbers.
    enum class Type : std::uint8_t { defaultType = 0x00, info = 0x01, debug = 0x02, error = 0x10, fault = 0x11 };

    virtual ~SystemLog() = default;
    virtual void log(const QString& subsystem, const QString& category, Type type, const QString& text) = 0;
};

}  // namespace platform
