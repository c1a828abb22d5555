#include "Platform/log/QtSystemLog.h"

#include <QLoggingCategory>
#include <QMessageLogger>

namespace platform {

// QLoggingCategory keeps a pointer to its name, so the name lives beside it.
struct QtSystemLog::Category {
    explicit Category(QByteArray n) : name(std::move(n)), category(name.constData()) {}
    QByteArray name;
    QLoggingCategory category;
};

QtSystemLog::QtSystemLog() = default;
QtSystemLog::~QtSystemLog() = default;

QByteArray QtSystemLog::categoryName(const QString& subsystem, const QString& category) {
    return (subsystem + QLatin1Char('.') + category).toUtf8();
}

const QLoggingCategory& QtSystemLog::categoryFor(const QString& subsystem, const QString& category) {
    const QByteArray name = categoryName(subsystem, category);
    std::lock_guard lock(mutex_);
    auto& entry = categories_[name];
    if (!entry) entry = std::make_shared<Category>(name);
    return entry->category;  // entries are never removed while the log lives
}

void QtSystemLog::log(const QString& subsystem, const QString& category, Type type, const QString& text) {
    const QLoggingCategory& cat = categoryFor(subsystem, category);
    QMessageLogger logger(nullptr, 0, nullptr, cat.categoryName());
    // "%s" keeps the text out of the format, whatever it holds.
    const QByteArray line = text.toUtf8();
    switch (type) {
    case Type::debug:
        if (cat.isDebugEnabled()) logger.debug("%s", line.constData());
        break;
    case Type::info:
        if (cat.isInfoEnabled()) logger.info("%s", line.constData());
        break;
    case Type::defaultType:
        if (cat.isWarningEnabled()) logger.warning("%s", line.constData());
        break;
    case Type::error:
    case Type::fault:
        if (cat.isCriticalEnabled()) logger.critical("%s", line.constData());
        break;
    }
}

}  // namespace platform
