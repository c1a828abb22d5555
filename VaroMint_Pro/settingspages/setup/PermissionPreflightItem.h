#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

// One step of the explanation shown before the system asks for a permission.
struct PermissionPreflightItem {
    QString icon;
    QString title;
    QString systemPrompt;
    QString why;
    QString reassurance;
    std::optional<QString> requestTitle;
    std::function<void()> requestAction;

    // A request button needs both a label and something to do.
    bool hasRequest() const { return requestTitle.has_value() && static_cast<bool>(requestAction); }
};

// The steps in order, localized at the moment of the call, for the state of `permissions`:
// the five grants a desktop of per-program grants asks for, or, on a desktop with an
// accessibility switch, what exists there (the switch, window capture, the file manager), each
// with its state and what can be done about it.
std::vector<PermissionPreflightItem> permissionPreflightItems(quellarix::SystemPermissions& permissions);

// The steps of a desktop of per-program grants.
inline constexpr int kPermissionPreflightCount = 5;

// Any integer the presenter holds names an existing step of `count`.
constexpr int clampedPreflightStep(int step, int count = kPermissionPreflightCount) {
    return step < 0 ? 0 : step > count - 1 ? count - 1 : step;
}

// Lets the system show its file-manager automation prompt. Never blocks the caller.
void requestFinderAutomation();

}  // namespace varomint
