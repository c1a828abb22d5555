#pragma once

#include <chrono>

class QWidget;

namespace corvalle {

// How a page looks at either end of the switch from one page to another.
struct SettingsPageTransitionState {
    double opacity = 1;
    // About the page's top centre.
    double scale = 1;
    double blur = 0;

    bool operator==(const SettingsPageTransitionState&) const = default;
};

inline constexpr SettingsPageTransitionState kSettingsPageInserted{0, 0.985, 6};
inline constexpr SettingsPageTransitionState kSettingsPageIdentity{1, 1, 0};
inline constexpr SettingsPageTransitionState kSettingsPageRemoved{0, 0.995, 2};
inline constexpr std::chrono::milliseconds kSettingsPageSwitchDuration{220};

// Fades a page that has just replaced another in, over the switch's duration.
void animateSettingsPageInsertion(QWidget& page);

}  // namespace corvalle
