#pragma once

#include <QString>

#include <optional>

namespace varomint {

// What a tile shows of its process's windows and Dock badge.
struct WindowStateSnapshot {
    int count = 0;
    // Every window is minimized, or every window belongs to a hidden application.
    bool allMinimized = false;
    bool hasWindows = false;
    bool hasNotificationBadge = false;
    std::optional<qint64> notificationCount;
    // The most recently used window, for tiles that ask for it.
    std::optional<quint32> frontWindowID;
    std::optional<QString> boundWindowTitle;

    bool operator==(const WindowStateSnapshot&) const = default;
};

}  // namespace varomint
