#pragma once

#include "Quellarix/system/PermissionState.h"

#include <QString>

#include <functional>
#include <vector>

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

// One row of the permissions overview; `id` is its identity in the list.
struct PermissionOverviewEntry {
    // `ready`, `off` and `missing` are the states of a desktop without per-program grants: a
    // prerequisite that holds, a switch that is off, and one that this desktop lacks.
    enum class Status { granted, denied, contextual, ready, off, missing, checking };

    QString id;
    QString icon;
    QString title;
    QString detail;
    Status status = Status::contextual;
    // Empty where there is nothing to do.
    std::function<void()> open;
};

// The prerequisites that can be queried, their status from the current state of `permissions`:
// the two grants, or on a desktop with an accessibility switch the switch (turned on through
// `permissions`), window capture and the file manager.
std::vector<PermissionOverviewEntry> permissionSystemEntries(quellarix::SystemPermissions& permissions);
// The four accesses the system asks about only in context, always `contextual`; none on a desktop
// with an accessibility switch, where none of them is asked for.
std::vector<PermissionOverviewEntry> permissionContextualEntries(quellarix::PermissionState state);
// The entries that are granted or ready.
int grantedCount(const std::vector<PermissionOverviewEntry>& entries);
// Whether `state` is of a desktop with per-program grants.
bool grantsPerProgram(const quellarix::PermissionState& state);

}  // namespace varomint
