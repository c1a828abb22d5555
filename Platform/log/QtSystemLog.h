#pragma once

#include "Platform/log/SystemLog.h"

#include <QByteArray>
#include <QHash>

#include <memory>
#include <mutex>

class QLoggingCategory;

namespace platform {

// The system log through Qt's message handler: one logging category per subsystem and
// category, named "<subsystem>.<category>", so QT_LOGGING_RULES can filter them. Debug lines
// are Qt debug messages, info info, default warnings, error and fault critical messages.
class QtSystemLog : public SystemLog {
public:
    QtSystemLog();
    ~QtSystemLog() override;

    void log(const QString& subsystem, const QString& category, Type type, const QString& text) override;

    static QByteArray categoryName(const QString& subsystem, const QString& category);

private:
    const QLoggingCategory& categoryFor(const QString& subsystem, const QString& category);

    struct Category;
    std::mutex mutex_;
    QHash<QByteArray, std::shared_ptr<Category>> categories_;
};

}  // namespace platform
