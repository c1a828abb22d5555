#pragma once

#include "VaroMint_Pro/dock/view/row/DockRowContent.h"
#include "VaroMint_Pro/dock/view/row/DockRowSlot.h"
#include "VaroMint_Pro/dock/view/row/OverflowFeatherMask.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollableDockIconsRow.h"
#include "VaroMint_Pro/dock/motion/magnification/DockControlMagnification.h"

#include <QStringList>

#include <optional>

namespace varomint {

struct DockSettings;

// The assembled dock row as data: the three zones' slots in order along the axis, the settings
// pill and the room kept for it, how the dock controls magnify, which drop layer takes external
// drops, the overflow mask of the center row and the widget layout keys. Rebuilt on every
// evaluation; the row widget and its layout only follow it.
struct DockRowPlan {
    DockPosition edge = DockPosition::bottom;
    double iconSize = 48;
    double chin = 0;
    double iconSpacing = 0;  // between tiles of a zone
    double zoneGap = 0;      // between the zones
    double rowOuterPadding = 0;
    double cardRadius = 0;
    // How the center row scrolls and reports itself: it scrolls at the ideal icon size, centres
    // in the taskbar style, and keeps room inward for bouncing and magnified icons.
    bool allowsScroll = false;
    bool centersContent = false;
    ScrollableDockIconsRow::Headroom headroom;

    // The pill's length along the axis; none without the settings button.
    std::optional<double> settingsPillLength;
    // The room kept at the leading (top) end for the pill.
    double leadingPadding = 0;
    // The profile button's page indicator beside its tile, when paging in place shows one.
    double profileIndicatorLength = 0;
    // Whether the controls magnify with the row, are only pushed aside by it, or stand still.
    DockControlMagnification::Mode controlMagnification = DockControlMagnification::Mode::still;
    // How sharply magnifying controls render ahead of being magnified.
    double controlsScaleBoost = 1;

    // Only one layer over the pinned area takes external drops: the profile-edit drop layer
    // (injecting into the dock) or the drag-to-application receiver; neither for the file tray.
    bool profileEditDropActive = false;
    bool dragToAppActive = false;

    bool hasLeadingZone = false;
    bool hasTrailingZone = false;
    QList<DockRowSlot> leading;
    QList<DockRowSlot> center;
    QList<DockRowSlot> trailing;

    // The center row's mask at rest; the live spreads are filled in while magnifying.
    OverflowFeatherMask mask;
    QStringList widgetLayoutKeys;

    static DockRowPlan assemble(const DockSettings& settings, const DockRowContent& content);
    // The controls' and settings pill's length along the axis: 0.55 icon compact, else one.
    static double settingsPillLengthFor(double iconSize, bool compact) { return compact ? 0.55 * iconSize : iconSize; }
};

}  // namespace varomint
