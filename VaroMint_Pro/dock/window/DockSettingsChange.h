#pragma once

namespace varomint {

struct DockSettings;

// How a new settings snapshot differs from the one the dock draws from.
enum class DockSettingsChange {
    none,
    // Put in place at once.
    plain,
    // Changes the icon row's structure: put in place under a structural slide and animated.
    structural,
};

DockSettingsChange classifyDockSettingsChange(const DockSettings& current, const DockSettings& next);

}  // namespace varomint
