#pragma once

#include <QtGlobal>

#include <optional>

namespace varomint {

// The summed Dock badge of an app group's members.
struct GroupBadgeSnapshot {
    bool hasBadge = false;
    // The positive member counts added up; none when they add up to 0.
    std::optional<qint64> notificationCount;

    bool operator==(const GroupBadgeSnapshot&) const = default;
};

}  // namespace varomint
