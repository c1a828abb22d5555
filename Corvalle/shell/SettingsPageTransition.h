#pragma once

#include "Corvalle/controls/SettingsMotion.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <optional>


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
inline constexpr SettingsTimingCurve kSettingsPageSwitchCurve{0.2, 0, 0, 1};

// The look of the page coming in and of the page going out at `progress` (eased, 0 to 1).
struct SettingsPageSwitchLook {
    SettingsPageTransitionState incoming;
    SettingsPageTransitionState outgoing;
};
SettingsPageSwitchLook settingsPageSwitchLook(double progress);

// One switch of pages where they stand: made before the old page goes, it keeps a picture of
// it as the window last showed it; `bringIn` with the new page, once shown, lays pictures of
// both over it, the new one growing in from a blur as the old one fades, and takes no input.
// Pictures rather than effects on the pages, since the pages' own views draw with effects of
// their own, which Qt cannot nest.
// The window's updates are held from the start of the switch to its end: each picture taken of
// a shown widget otherwise turns the updates of the whole window off and on again, widget by
// widget.
class SettingsPageSwitch {
public:
    explicit SettingsPageSwitch(QWidget* outgoing);
    ~SettingsPageSwitch();
    SettingsPageSwitch(const SettingsPageSwitch&) = delete;
    SettingsPageSwitch& operator=(const SettingsPageSwitch&) = delete;

    void bringIn(QWidget* incoming);

private:
    QPointer<QWidget> window_;
    bool holdsUpdates_ = false;
    QPixmap outgoing_;
    // What the parent draws under the old page, kept for a new page in the same place.
    QPixmap ground_;
    QRect groundArea_;
};

// Starts the switch away from `outgoing`, which is about to be replaced or removed where it
// stands: a picture of it fades out over what takes its place, on the switch curve or on
// `spring`.
void fadeOutSettingsPage(QWidget& outgoing, std::optional<SettingsSpring> spring = std::nullopt);

}  // namespace corvalle
