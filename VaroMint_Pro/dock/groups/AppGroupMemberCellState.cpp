#include "VaroMint_Pro/dock/groups/AppGroupMemberCellState.h"

namespace varomint {

DockIconState AppGroupMemberCellState::iconState() const {
    if (!isFocused && !isRunning && (isLaunching || showsOptimisticLaunch)) return DockIconState::launching;
    if (isFocused) return DockIconState::focused;
    if (isRunning) return DockIconState::running;
    return DockIconState::idle;
}

QString AppGroupMemberCellState::cellId(const QString& groupID, const QString& stateID) {
    return QStringLiteral("group-member-%1-%2").arg(groupID, stateID);
}

}  // namespace varomint
