#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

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

// The five fixed steps in order, localized at the moment of the call.
std::vector<PermissionPreflightItem> permissionPreflightItems();

inline constexpr int kPermissionPreflightCount = 5;

// Any integer the presenter holds names an existing step.
constexpr int clampedPreflightStep(int step) {
    return step < 0 ? 0 : step > kPermissionPreflightCount - 1 ? kPermissionPreflightCount - 1 : step;
}

// Lets the system show its file-manager automation prompt. Never blocks the caller.
void requestFinderAutomation();

}  // namespace varomint
