#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/launcher/LauncherBadges.h"
#include "Platform/launcher/LauncherEntryTable.h"

#include <QVariantMap>

#include <atomic>
#include <mutex>

namespace platform::sim {

// Launcher counts the simulated desktop's applications send, as a test sends them: the same
// updates the launcher API carries, in memory. Followed only where a test says the desktop has
// no system Dock. Thread-safe.
class SimLauncherBadges final : public LauncherBadges {
public:
    void setFollowed(bool followed) { followed_ = followed; }
    bool isFollowed() const override { return followed_; }
    // An application's Update(app_uri, properties).
    void update(const QString& appUri, const QVariantMap& properties);

    std::optional<QString> label(const QString& desktopId) const override;
    Subscription observe(Queue& queue, Cb<QString> callback) override;

private:
    mutable std::mutex mutex_;
    LauncherEntryTable table_;
    Subscribers<QString> observers_;
    std::atomic<bool> followed_{false};
};

}  // namespace platform::sim
