#include "Platform/sim/SimSystemLog.h"

namespace platform::sim {

void SimSystemLog::log(const QString& subsystem, const QString& category, Type type, const QString& text) {
    std::lock_guard lock(mutex_);
    lines_.append({subsystem, category, type, text});
}

QList<SimSystemLog::Line> SimSystemLog::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void SimSystemLog::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace platform::sim
