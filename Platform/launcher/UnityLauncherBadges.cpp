#include "Platform/launcher/UnityLauncherBadges.h"

#include <QDBusConnection>

namespace platform {

namespace {

constexpr QLatin1StringView kInterface{"com.canonical.Unity.LauncherEntry"};
constexpr QLatin1StringView kUpdate{"Update"};

}  // namespace

UnityLauncherBadges::UnityLauncherBadges(const QString& busConnectionName) : busName_(busConnectionName) {
    QDBusConnection bus(busName_);
    if (bus.isConnected())
        bus.connect(QString(), QString(), QString(kInterface), QString(kUpdate), this,
                     SLOT(onUpdate(QString, QVariantMap)));
}

UnityLauncherBadges::~UnityLauncherBadges() {
    QDBusConnection bus(busName_);
    if (bus.isConnected())
        bus.disconnect(QString(), QString(), QString(kInterface), QString(kUpdate), this,
                        SLOT(onUpdate(QString, QVariantMap)));
}

std::optional<QString> UnityLauncherBadges::label(const QString& desktopId) const {
    std::lock_guard lock(mutex_);
    return table_.label(desktopId);
}

Subscription UnityLauncherBadges::observe(Queue& queue, Cb<QString> callback) {
    return observers_.add(queue, std::move(callback));
}

void UnityLauncherBadges::onUpdate(const QString& appUri, const QVariantMap& properties) {
    std::optional<QString> changed;
    {
        std::lock_guard lock(mutex_);
        changed = table_.apply(appUri, properties);
    }
    if (changed) observers_.notify(*changed);
}

}  // namespace platform
