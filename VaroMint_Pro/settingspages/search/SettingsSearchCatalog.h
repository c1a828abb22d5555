#pragma once

#include "Corvalle/shell/SettingsSearchItem.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"

#include <QList>
#include <QString>

#include <functional>

namespace platform {
class Screens;
}

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

class Defaults;
class LiquidGlass;

// The application's searchable settings, built once on first use (from any thread), and whether
// an item's control can be reached on its page now.
class SettingsSearchCatalog {
public:
    // What the availability rules read besides the settings; each is asked only by a rule that
    // needs it.
    struct Environment {
        const Defaults& settings;
        platform::Screens& screens;
        // Whether the system draws its own glass (the liquid glass styles).
        std::function<bool()> systemHasGlass;
        // Whether screen capture is granted; unset counts as granted.
        std::function<bool()> screenCaptureGranted;
        // Whether the desktop has a system Dock, Handoff and a trackpad that can be felt; unset
        // counts as present.
        std::function<bool()> hasSystemDock;
        std::function<bool()> hasHandoff;
        std::function<bool()> hasHaptics;
    };

    // The page lists joined in page order. Texts are localized once, in the language current at
    // the first read. [any thread]
    static const QList<corvalle::SettingsSearchItem>& allItems();
    // Whether the item is worth offering now; only its id is read, and an id no rule names is
    // always available. Reads the running program's settings and displays, the screen-capture
    // grant of `permissions`, whether `glass` finds the system's glass, and what the desktop has
    // (system Dock, Handoff, haptics). [main]
    static bool isAvailable(const corvalle::SettingsSearchItem& item, const quellarix::SystemPermissions& permissions,
                            LiquidGlass& glass);
    static bool isAvailable(const corvalle::SettingsSearchItem& item, const Environment& environment);

    // The page lists, in the order allItems joins them. [any thread]
    static const QList<corvalle::SettingsSearchItem>& generalItems();
    static const QList<corvalle::SettingsSearchItem>& dockItems();
    static const QList<corvalle::SettingsSearchItem>& widgetsItems();
    static const QList<corvalle::SettingsSearchItem>& controlCenterItems();
    static const QList<corvalle::SettingsSearchItem>& fileTrayItems();
    static const QList<corvalle::SettingsSearchItem>& appearanceItems();
    static const QList<corvalle::SettingsSearchItem>& interactionsItems();
    static const QList<corvalle::SettingsSearchItem>& previewsItems();
    static const QList<corvalle::SettingsSearchItem>& aboutItems();

    // The row of the picker that shows `action`'s button on window previews.
    static corvalle::SettingsSearchItem windowControlItem(PreviewAction action);
    // Whether `id` is the window-control row of one of `actions`.
    static bool isWindowControlItemID(const QString& id, const QList<PreviewAction>& actions);

    // The stored profiles that are enabled, in stored order.
    static QList<DockProfile> enabledDockProfiles(const Defaults& settings);
};

}  // namespace varomint
