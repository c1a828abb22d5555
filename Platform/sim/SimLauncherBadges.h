#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/launcher/LauncherBadges.h"
#include "Platform/launcher/LauncherEntryTable.h"

#include <QVariantMap>

#include <mutex>

namespace platform::sim {

// Launcher counts the simulated desktop's applications send, as a test sends them: the same
// updates the launcher API carries, in memory. Thread-safe.
class SimLauncherBadges final : public LauncherBadges {
public:
    // An application's Update(app_uri, properties).
    void update(const QString& appUri, const QVariantMap& properties);

    std::optional<QString> label(const QString& desktopId) const override;
    Subscription observe(Queue& queue, Cb<QString> callback) override;

private:
    mutable std::mutex mutex_;
    LauncherEntryTable table_;
    Subscribers<QString> observers_;
};

}  // namespace platform::sim
