#pragma once

#include "Quellarix/system/AppSwitcherSelection.h"

#include <optional>

namespace quellarix {

// One step of a Command-Tab switcher session. `selection` is set for appeared and
// selectionChanged, absent for dismissed.
struct AppSwitcherEvent {
    enum class Kind { appeared, selectionChanged, dismissed };

    Kind kind = Kind::dismissed;
    std::optional<AppSwitcherSelection> selection;

    static AppSwitcherEvent appeared(AppSwitcherSelection selection) {
        return {Kind::appeared, std::move(selection)};
    }
    static AppSwitcherEvent selectionChanged(AppSwitcherSelection selection) {
        return {Kind::selectionChanged, std::move(selection)};
    }
    static AppSwitcherEvent dismissed() { return {Kind::dismissed, std::nullopt}; }

    bool operator==(const AppSwitcherEvent&) const = default;
};

}  // namespace quellarix
