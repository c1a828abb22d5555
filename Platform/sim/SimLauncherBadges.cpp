#include "Platform/sim/SimLauncherBadges.h"

namespace platform::sim {

void SimLauncherBadges::update(const QString& appUri, const QVariantMap& properties) {
    std::optional<QString> changed;
    {
        std::lock_guard lock(mutex_);
        changed = table_.apply(appUri, properties);
    }
    if (changed) observers_.notify(*changed);
}

std::optional<QString> SimLauncherBadges::label(const QString& desktopId) const {
    std::lock_guard lock(mutex_);
    return table_.label(desktopId);
}

Subscription SimLauncherBadges::observe(Queue& queue, Cb<QString> callback) {
    return observers_.add(queue, std::move(callback));
}

}  // namespace platform::sim
