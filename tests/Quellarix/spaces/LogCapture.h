#pragma once

#include "Quellarix/system/Logger.h"

#include <QString>
#include <QStringList>

#include <memory>

// Records the library's log lines as "LEVEL message | detail" while alive.
class LogCapture {
public:
    LogCapture() {
        quellarix::Logger::setEnabled(true);
        quellarix::Logger::setHandler([lines = lines_](quellarix::Logger::Level level, const QString& message,
                                                       const std::optional<QString>& detail) {
            QString line = quellarix::Logger::toRaw(level) + QLatin1Char(' ') + message;
            if (detail) line += QStringLiteral(" | ") + *detail;
            lines->append(line);
        });
    }
    ~LogCapture() {
        quellarix::Logger::setHandler({});
        quellarix::Logger::setEnabled(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return *lines_; }

private:
    std::shared_ptr<QStringList> lines_ = std::make_shared<QStringList>();
};
