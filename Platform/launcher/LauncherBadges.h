#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QString>

#include <optional>

namespace platform {

class Queue;

// The counts applications put on their launcher icons, by desktop entry id without ".desktop"
// (an application's bundle identifier on Linux). Thread-safe.
class LauncherBadges {
public:
    virtual ~LauncherBadges() = default;
    // Whether the desktop's badges are these counts: a desktop without the system Dock that
    // follows its launcher's.
    virtual bool isFollowed() const = 0;
    // The count the application shows, as text; none when it shows none.
    virtual std::optional<QString> label(const QString& desktopId) const = 0;
    // Called on `queue` with the desktop id whose label may have changed.
    virtual Subscription observe(Queue& queue, Cb<QString> callback) = 0;
};

// A desktop where no application shows a count.
class NoLauncherBadges final : public LauncherBadges {
public:
    bool isFollowed() const override { return false; }
    std::optional<QString> label(const QString&) const override { return std::nullopt; }
    Subscription observe(Queue&, Cb<QString>) override { return {}; }
};

}  // namespace platform
