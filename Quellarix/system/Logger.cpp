#include "Quellarix/system/Logger.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/log/SystemLog.h"

#include <QDateTime>

#include <atomic>
#include <chrono>

namespace quellarix {

namespace {

constexpr QLatin1StringView kSubsystem{"com.quellarix"};
constexpr QLatin1StringView kCategory{"Quellarix"};

constexpr QLatin1StringView kDebugRaw{"DEBUG"};
constexpr QLatin1StringView kInfoRaw{"INFO"};
constexpr QLatin1StringView kWarningRaw{"WARN"};
constexpr QLatin1StringView kErrorRaw{"ERROR"};

constexpr QLatin1StringView kDetailSeparator{" | "};
constexpr QLatin1StringView kTookText{" took "};
constexpr QLatin1StringView kMillisecondsUnit{"ms"};

// Process-wide, written by the host and read by every logging thread.
std::atomic<bool> g_enabled{false};
std::atomic<std::shared_ptr<const Logger::Handler>> g_handler;

QLatin1StringView rawText(Logger::Level level) {
    switch (level) {
    case Logger::Level::debug: return kDebugRaw;
    case Logger::Level::info: return kInfoRaw;
    case Logger::Level::warning: return kWarningRaw;
    case Logger::Level::error: return kErrorRaw;
    }
    return kDebugRaw;
}

platform::SystemLog::Type systemLogType(Logger::Level level) {
    switch (level) {
    case Logger::Level::debug: return platform::SystemLog::Type::debug;
    case Logger::Level::info: return platform::SystemLog::Type::info;
    case Logger::Level::warning: return platform::SystemLog::Type::defaultType;
    case Logger::Level::error: return platform::SystemLog::Type::error;
    }
    return platform::SystemLog::Type::defaultType;
}

}  // namespace

QString Logger::toRaw(Level level) { return QString(rawText(level)); }

std::optional<Logger::Level> Logger::fromRaw(QStringView raw) {
    for (const Level level : {Level::debug, Level::info, Level::warning, Level::error})
        if (raw == rawText(level)) return level;
    return std::nullopt;
}

bool Logger::isEnabled() { return g_enabled.load(std::memory_order_relaxed); }

void Logger::setEnabled(bool enabled) { g_enabled.store(enabled, std::memory_order_relaxed); }

std::shared_ptr<const Logger::Handler> Logger::handler() { return g_handler.load(std::memory_order_acquire); }

void Logger::setHandler(Handler handler) {
    std::shared_ptr<const Handler> next;
    if (handler) next = std::make_shared<const Handler>(std::move(handler));
    g_handler.store(std::move(next), std::memory_order_release);
}

void Logger::log(Level level, const QString& message, const std::optional<QString>& detail) {
    if (!isEnabled()) return;
    if (const auto sink = handler()) {
        (*sink)(level, message, detail);
        return;
    }
    auto& platform = platform::Platform::current();
    platform.systemLog().log(kSubsystem, kCategory, systemLogType(level),
                             systemLogLine(platform.clock().now(), level, message, detail));
}

void Logger::debug(const QString& message, const std::optional<QString>& detail) { log(Level::debug, message, detail); }
void Logger::info(const QString& message, const std::optional<QString>& detail) { log(Level::info, message, detail); }
void Logger::warning(const QString& message, const std::optional<QString>& detail) { log(Level::warning, message, detail); }
void Logger::error(const QString& message, const std::optional<QString>& detail) { log(Level::error, message, detail); }

QString Logger::systemLogLine(const QDateTime& now, Level level, const QString& message,
                              const std::optional<QString>& detail) {
    // Internet date and time in UTC, whole seconds, "Z" as the zone.
    QDateTime utc = now.toUTC();
    utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
    QString line = QLatin1Char('[') + utc.toString(Qt::ISODate) + QLatin1String("] [") + rawText(level) +
                   QLatin1String("] ") + message;
    if (detail) line += kDetailSeparator + *detail;
    return line;
}

platform::Duration Logger::uptime() { return platform::Platform::current().clock().uptime(); }

void Logger::reportDuration(const QString& label, const std::optional<QString>& detail,
                            double thresholdMilliseconds, platform::Duration elapsed) {
    const double milliseconds = std::chrono::duration<double, std::milli>(elapsed).count();
    if (!(milliseconds > thresholdMilliseconds)) return;
    warning(label + kTookText + QString::number(milliseconds, 'f', 1) + kMillisecondsUnit, detail);
}

}  // namespace quellarix
