#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"

#include <QString>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class QDateTime;

namespace quellarix {

// The library's one logging point. Off until the host switches it on. With a handler installed
// every line goes to it untouched; otherwise the line is formatted here and written to the
// system log. Callable from any thread.
class Logger {
public:
    enum class Level { debug, info, warning, error };
    using Handler =
        std::function<void(Level level, const QString& message, const std::optional<QString>& detail)>;

    Logger() = delete;

    // "DEBUG", "INFO", "WARN", "ERROR".
    static QString toRaw(Level level);
    // Exactly one of the four raw texts gives its level.
    static std::optional<Level> fromRaw(QStringView raw);

    static bool isEnabled();
    static void setEnabled(bool enabled);

    // Null while none is installed.
    static std::shared_ptr<const Handler> handler();
    // Replaces any earlier handler; an empty function clears it. Safe while other threads log.
    static void setHandler(Handler handler);

    static void log(Level level, const QString& message, const std::optional<QString>& detail = std::nullopt);
    static void debug(const QString& message, const std::optional<QString>& detail = std::nullopt);
    static void info(const QString& message, const std::optional<QString>& detail = std::nullopt);
    static void warning(const QString& message, const std::optional<QString>& detail = std::nullopt);
    static void error(const QString& message, const std::optional<QString>& detail = std::nullopt);

    // The line written to the system log: "[<UTC time, whole seconds>Z] [LEVEL] message | detail".
    static QString systemLogLine(const QDateTime& now, Level level, const QString& message,
                                 const std::optional<QString>& detail);

    // Runs `work` and passes its result through. While enabled, a run that took longer than
    // `thresholdMilliseconds` logs a warning "<label> took <ms>ms". A disabled logger does not
    // read the clock.
    template <std::invocable Work>
    static decltype(auto) measure(const QString& label, const std::optional<QString>& detail,
                                  double thresholdMilliseconds, Work&& work) {
        if (!isEnabled()) return std::forward<Work>(work)();
        const platform::Duration start = uptime();
        if constexpr (std::is_void_v<std::invoke_result_t<Work&&>>) {
            std::forward<Work>(work)();
            reportDuration(label, detail, thresholdMilliseconds, uptime() - start);
        } else {
            decltype(auto) result = std::forward<Work>(work)();
            reportDuration(label, detail, thresholdMilliseconds, uptime() - start);
            return result;
        }
    }

    // The same around awaiting `work`.
    template <typename T>
    static platform::Task<T> measure(QString label, std::optional<QString> detail, double thresholdMilliseconds,
                                     platform::Task<T> work) {
        if (!isEnabled()) co_return co_await std::move(work);
        const platform::Duration start = uptime();
        if constexpr (std::is_void_v<T>) {
            co_await std::move(work);
            reportDuration(label, detail, thresholdMilliseconds, uptime() - start);
        } else {
            T result = co_await std::move(work);
            reportDuration(label, detail, thresholdMilliseconds, uptime() - start);
            co_return result;
        }
    }

private:
    static platform::Duration uptime();
    static void reportDuration(const QString& label, const std::optional<QString>& detail,
                               double thresholdMilliseconds, platform::Duration elapsed);
};

}  // namespace quellarix
