#pragma once

#include "VaroMint_Pro/dock/icons/DockIconState.h"

#include <QString>

namespace varomint {

// How a member application's cell in a group's fan-out shows: launching (from the click on)
// while it is neither focused nor running, else focused, running or idle.
struct AppGroupMemberCellState {
    bool isFocused = false;
    bool isRunning = false;
    bool isLaunching = false;          // the launch the facade reports
    bool showsOptimisticLaunch = false;  // shown at once on a click

    DockIconState iconState() const;

    // "group-member-<group id>-<member state id>".
    static QString cellId(const QString& groupID, const QString& stateID);
};

}  // namespace varomint
