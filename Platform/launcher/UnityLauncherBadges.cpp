#include "Platform/launcher/UnityLauncherBadges.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace platform {

namespace {

constexpr QLatin1StringView kInterface{"com.canonical.Unity.LauncherEntry"};
constexpr QLatin1StringView kUpdate{"Update"};
constexpr QLatin1StringView kQuery{"Query"};

}  // namespace

UnityLauncherBadges::UnityLauncherBadges(const QString& busConnectionName) : busName_(busConnectionName) {
    QDBusConnection bus(busName_);
    if (bus.isConnected())
        bus.connect(QString(), QString(), QString(kInterface), QString(kUpdate), this,
                     SLOT(onUpdate(QString, QVariantMap, QDBusMessage)));
}

UnityLauncherBadges::~UnityLauncherBadges() {
    QDBusConnection bus(busName_);
    if (bus.isConnected())
        bus.disconnect(QString(), QString(), QString(kInterface), QString(kUpdate), this,
                        SLOT(onUpdate(QString, QVariantMap, QDBusMessage)));
}

std::optional<QString> UnityLauncherBadges::label(const QString& desktopId) const {
    std::lock_guard lock(mutex_);
    return table_.label(desktopId);
}

Subscription UnityLauncherBadges::observe(Queue& queue, Cb<QString> callback) {
    return observers_.add(queue, std::move(callback));
}

void UnityLauncherBadges::onUpdate(const QString& appUri, const QVariantMap& properties, const QDBusMessage& message) {
    const std::optional<QString> id = LauncherEntryTable::desktopIdOf(appUri);
    if (!id) return;
    bool known = false;
    {
        std::lock_guard lock(mutex_);
        known = table_.contains(*id);
    }
    apply(appUri, properties);
    if (!known) query(message.service(), message.path());
}

void UnityLauncherBadges::apply(const QString& appUri, const QVariantMap& properties) {
    std::optional<QString> changed;
    {
        std::lock_guard lock(mutex_);
        changed = table_.apply(appUri, properties);
    }
    if (changed) observers_.notify(*changed);
}

// The answer is the entry's state after every update the sender sent before it, so it may
// stand over them; one that fails (a sender gone, or one without the method) changes nothing.
void UnityLauncherBadges::query(const QString& sender, const QString& path) {
    QDBusConnection bus(busName_);
    if (sender.isEmpty() || path.isEmpty() || !bus.isConnected()) return;
    const QDBusMessage call = QDBusMessage::createMethodCall(sender, path, QString(kInterface), QString(kQuery));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<QString, QVariantMap> reply = *finished;
        finished->deleteLater();
        if (reply.isError()) return;
        apply(reply.argumentAt<0>(), reply.argumentAt<1>());
    });
}

}  // namespace platform
