#pragma once

#include "Quellarix/system/PermissionState.h"

#include <QString>

#include <functional>
#include <vector>

namespace varomint {

// One row of the permissions overview; `id` is its identity in the list.
struct PermissionOverviewEntry {
    enum class Status { granted, denied, contextual };

    QString id;
    QString icon;
    QString title;
    QString detail;
    Status status = Status::contextual;
    std::function<void()> open;
};

// The two permissions that can be queried, their status from `state`.
std::vector<PermissionOverviewEntry> permissionSystemEntries(quellarix::PermissionState state);
// The four accesses the system asks about only in context; always `contextual`.
std::vector<PermissionOverviewEntry> permissionContextualEntries();
int grantedCount(const std::vector<PermissionOverviewEntry>& entries);

}  // namespace varomint
