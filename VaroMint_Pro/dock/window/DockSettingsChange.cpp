#include "VaroMint_Pro/dock/window/DockSettingsChange.h"

#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include <tuple>

namespace varomint {

namespace {

auto structuralFields(const DockSettings& s) {
    return std::tie(s.appearance.iconSize, s.reflectiveShelf, s.forceIdealIconSize, s.iconSpacing,
                    s.iconRowOuterPadding, s.widgetGap, s.showSettingsIcon, s.showProfileButton, s.compactProfileButton,
                    s.profileButtonIconStyling, s.showWidgets, s.showDockEndTrash, s.showSeparatorAfterLeadingWidgets,
                    s.showSeparatorBeforeTrailingWidgets, s.showDockSeparators, s.enableHandoff);
}

}  // namespace

DockSettingsChange classifyDockSettingsChange(const DockSettings& current, const DockSettings& next) {
    if (current == next) return DockSettingsChange::none;
    return structuralFields(current) == structuralFields(next) ? DockSettingsChange::plain
                                                               : DockSettingsChange::structural;
}

}  // namespace varomint
