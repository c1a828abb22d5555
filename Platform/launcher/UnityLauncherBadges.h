#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/launcher/LauncherBadges.h"
#include "Platform/launcher/LauncherEntryTable.h"

#include <QObject>

#include <mutex>

class QDBusMessage;

namespace platform {

// The counts applications send with the Unity launcher API, which the Linux desktop's docks and
// task managers follow: the signal com.canonical.Unity.LauncherEntry.Update(app_uri, properties)
// on the session bus, from any object. An update carries only what changed, so the first one of
// an application is followed by its entry's Query, which answers every property (an application
// that set its count before the program started). Signals are taken on the thread that made it.
// [main]
class UnityLauncherBadges final : public QObject, public LauncherBadges {
    Q_OBJECT

public:
    // `busConnectionName`: a connected QDBusConnection's name, the session bus's or a test's.
    explicit UnityLauncherBadges(const QString& busConnectionName);
    ~UnityLauncherBadges() override;

    bool isFollowed() const override { return true; }
    std::optional<QString> label(const QString& desktopId) const override;
    Subscription observe(Queue& queue, Cb<QString> callback) override;

private slots:
    void onUpdate(const QString& appUri, const QVariantMap& properties, const QDBusMessage& message);

private:
    void apply(const QString& appUri, const QVariantMap& properties);
    void query(const QString& sender, const QString& path);

    const QString busName_;
    mutable std::mutex mutex_;
    LauncherEntryTable table_;
    Subscribers<QString> observers_;
};

}  // namespace platform
