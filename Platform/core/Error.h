#pragma once

#include <QString>

#include <expected>

namespace platform {

// A failure crossing the platform layer; the domain and code follow the system's numbering.
struct Error {
    QString domain;
    qint64 code = 0;
    QString text;

    bool operator==(const Error&) const = default;

    static Error cancelled() { return {QStringLiteral("platform"), 1, QStringLiteral("cancelled")}; }
    static Error notPermitted() { return {QStringLiteral("platform"), 2, QStringLiteral("not permitted")}; }
    bool isCancelled() const { return domain == QLatin1String("platform") && code == 1; }
};

template <typename T>
using Result = std::expected<T, Error>;

inline constexpr QLatin1StringView kCocoaErrorDomain{"NSCocoaErrorDomain"};
inline constexpr qint64 kFileReadUnknown = 256;
inline constexpr qint64 kFileReadNoPermission = 257;
inline constexpr qint64 kFileReadTooLarge = 263;
inline constexpr qint64 kFileNoSuchFile = 4;
inline constexpr qint64 kFileReadNoSuchFile = 260;
inline constexpr qint64 kFileWriteUnknown = 512;
inline constexpr qint64 kFileWriteNoPermission = 513;
inline constexpr qint64 kFileWriteFileExists = 516;
inline constexpr qint64 kFileWriteOutOfSpace = 640;

}  // namespace platform
