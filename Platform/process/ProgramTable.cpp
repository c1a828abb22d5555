#include "Platform/process/ProgramTable.h"

#include <QDir>

namespace platform {

bool ProgramTable::registerProgram(const QString& path, Handler handler) {
    if (!QDir::isAbsolutePath(path) || !handler) return false;
    std::lock_guard lock(mutex_);
    handlers_.insert(path, std::move(handler));
    return true;
}

void ProgramTable::unregisterProgram(const QString& path) {
    std::lock_guard lock(mutex_);
    handlers_.remove(path);
}

std::optional<ProgramTable::Handler> ProgramTable::handler(const QString& path) const {
    std::lock_guard lock(mutex_);
    const auto it = handlers_.constFind(path);
    if (it == handlers_.constEnd()) return std::nullopt;
    return *it;
}

}  // namespace platform
