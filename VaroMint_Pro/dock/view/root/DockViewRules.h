#pragma once

#include "VaroMint_Pro/dock/services/DisplayableWidgetsQuery.h"
#include "VaroMint_Pro/dock/view/lists/DockIconLists.h"
#include "VaroMint_Pro/dock/view/row/DockRowContent.h"
#include "VaroMint_Pro/dock/view/sections/PinnedZones.h"
#include "VaroMint_Pro/dock/view/DockContentCounts.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace varomint {

// The rules a dock view's row is built by, read from one evaluation's facts: how much content
// it holds, the icon size that fits, which zones show and magnify, and the order keyboard
// navigation counts tiles in. Plain values; main thread.
struct DockViewRules {
    DockSettings settings;
    DisplayKey display;  // the display's per-display settings are read by it
    double availableRowLength = 0;
    QString profileId;  // of the profile shown on the display
    DockIconLists lists;
    std::optional<bool> runningAppsVisible;  // the animated copy of the switch, once set
    // The library's "default-trash" stack (a fresh one when the library has none).
    std::optional<WidgetStackConfig> trashStackConfig;
    bool profileHasCustomIcon = false;  // an enabled profile's custom icon loads
    // Places a pinned tile takes along the row beyond one (a folder showing its items inline),
    // by slot id.
    QHash<QString, int> slotSpans;
    // Which widgets of a stack can show; without one (a dock view made alone) every widget can.
    DisplayableWidgetsQuery displayableWidgets;

    static inline const QString kTrashStackId = QStringLiteral("default-trash");
    static constexpr double kDockPadding = 5;

    bool isVertical() const;
    bool zoneLayout() const;
    // The setting alone: shown and not excluded for the display's profile.
    bool runningAppsSwitch() const;
    bool runningAppsShown() const;
    std::optional<WidgetStackConfig> dockEndTrashStack() const;
    bool hasCustomProfileIcons() const;
    // Whether a stack has a widget that shows in this orientation.
    bool showsWidgets(const WidgetStackConfig& stack) const;

    DockContentCounts contentCounts() const;
    double effectiveIconSize() const;
    double reflectionExtraLength() const;
    // How much longer the dock grows across its edge for the reflective shelf at `iconSize`.
    static double reflectionExtraLength(bool reflectiveShelf, double iconSize);

    PinnedZones pinnedZones() const;
    bool hasLeadingWidgetStack() const;
    bool hasTrailingZoneContent() const;
    bool hasTrailingWidgets() const;
    bool hasLeadingContent() const;
    bool leadingZoneMagnifies() const;
    bool trailingZoneMagnifies() const;
    bool taskbarWithoutMagnifiedZones() const;
    bool widgetMagnificationApplies() const;
    // The row's regions that magnify besides its content.
    struct MagnificationRegions {
        bool leadingAccessory = false;
        bool trailingAccessory = false;
        bool operator==(const MagnificationRegions&) const = default;
    };
    MagnificationRegions magnificationRegions() const;

    // Running tiles stand where the running-apps anchor stands, else at the end; only tiles
    // that can be activated are counted.
    static QList<DockIconModel> navigableIcons(const QList<DockIconModel>& pinned, const QList<DockAppState>& running,
                                               bool runningShown);
    QList<DockIconModel> navigableIcons() const;
    // One place in keyboard navigation: a tile, or one of the items a folder shows inline
    // (`position` among them).
    struct NavigationStop {
        DockIconModel icon;
        qsizetype position = 0;
    };
    // Each tile in turn; a tile that stands in `slotSpans` places has a stop for each.
    static QList<NavigationStop> navigationStops(const QList<DockIconModel>& icons, const QHash<QString, int>& slotSpans);
    QList<NavigationStop> navigationStops() const;
    qsizetype navigableIconCount() const;
    // Each tile's first stop; the later of two equal ids wins.
    QHash<QString, int> navigationIndexById() const;

    // What the row is built from on this evaluation.
    DockRowContent rowContent(std::optional<QString> draggingId) const;

private:
    // Counts for every entry but an anchor, which counts while its tiles show.
    bool hasVisibleContent(const DockIconModel& model) const;
};

}  // namespace varomint
