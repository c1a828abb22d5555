#pragma once

#include "Quellarix/system/Logger.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace quellarix::test {

// Switches the library's logger on for one test and keeps its lines as
// "LEVEL message" or "LEVEL message | detail".
class LogCapture {
public:
    LogCapture() : lines_(std::make_shared<Lines>()) {
        wasEnabled_ = Logger::isEnabled();
        Logger::setEnabled(true);
        Logger::setHandler([lines = lines_](Logger::Level level, const QString& message,
                                            const std::optional<QString>& detail) {
            QString line = Logger::toRaw(level) + u' ' + message;
            if (detail) line += QStringLiteral(" | ") + *detail;
            std::lock_guard lock(lines->mutex);
            lines->all.append(line);
            lines->entries.push_back({level, message});
        });
    }
    ~LogCapture() {
        Logger::setHandler({});
        Logger::setEnabled(wasEnabled_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const {
        std::lock_guard lock(lines_->mutex);
        return lines_->all;
    }
    // The messages logged at `level`, without level or detail.
    QStringList messages(Logger::Level level) const {
        std::lock_guard lock(lines_->mutex);
        QStringList out;
        for (const auto& [entryLevel, message] : lines_->entries)
            if (entryLevel == level) out.append(message);
        return out;
    }
    // The lines beginning with `prefix`.
    QStringList matching(const QString& prefix) const {
        QStringList hits;
        for (const QString& line : lines())
            if (line.startsWith(prefix)) hits.append(line);
        return hits;
    }

private:
    struct Lines {
        std::mutex mutex;
        QStringList all;
        std::vector<std::pair<Logger::Level, QString>> entries;
    };
    std::shared_ptr<Lines> lines_;
    bool wasEnabled_ = false;
};

}  // namespace quellarix::test
