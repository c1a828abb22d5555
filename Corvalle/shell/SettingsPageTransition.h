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

// Starts the switch away from `outgoing`, which is about to be replaced where it stands: a
// picture of it fades out over the page that takes its place, drawn above it and taking no
// input. A picture rather than an effect on the page, since the pages' own views draw with
// effects of their own, which Qt cannot nest.
void fadeOutSettingsPage(QWidget& outgoing);

}  // namespace corvalle
