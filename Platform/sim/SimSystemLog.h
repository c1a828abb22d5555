#pragma once

#include "Platform/log/SystemLog.h"

#include <QList>

#include <mutex>

namespace platform::sim {

// Keeps every line, for tests to read.
class SimSystemLog : public SystemLog {
public:
    struct Line {
        QString subsystem;
        QString category;
        Type type = Type::defaultType;
        QString text;
        bool operator==(const Line&) const = default;
    };

    void log(const QString& subsystem, const QString& category, Type type, const QString& text) override;

    QList<Line> lines() const;
    void clear();

private:
    mutable std::mutex mutex_;
    QList<Line> lines_;
};

}  // namespace platform::sim
