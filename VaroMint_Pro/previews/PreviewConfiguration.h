#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/PreviewElementPosition.h"
#include "VaroMint_Pro/previews/PreviewElementVisibility.h"
#include "VaroMint_Pro/previews/PreviewHoverAction.h"
#include "VaroMint_Pro/previews/PreviewScrollAction.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactItemSize.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTextSize.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTitleFormat.h"
#include "VaroMint_Pro/settings/PreviewContext.h"
#include "VaroMint_Pro/settingsvalues/PreviewPanelScrollDirection.h"

#include <QList>

namespace varomint {

class Defaults;

// The preview options of one surface, read from the settings when built. It does not follow
// later changes: a holder that wants new values resolves again.
struct PreviewConfiguration {
    PreviewContext context = PreviewContext::dockPreview;
    double cardWidth = 0;
    double selectionOpacity = 0;
    PreviewHoverAction hoverAction = PreviewHoverAction::none;
    double hoverActionDelay = 0;
    PreviewScrollAction scrollUpAction = PreviewScrollAction::none;
    PreviewScrollAction scrollDownAction = PreviewScrollAction::none;
    bool fullSizeDimsPanel = false;
    PreviewElementVisibility buttonVisibility = PreviewElementVisibility::always;
    // As stored; readers pass it through uniqued().
    QList<PreviewAction> enabledActionOrder;
    bool monochromeButtons = false;
    bool buttonPillStyle = false;
    double buttonSize = 0;
    bool showTitle = false;
    bool titlePillStyle = false;
    PreviewElementVisibility titleVisibility = PreviewElementVisibility::always;
    PreviewElementPosition buttonPosition = PreviewElementPosition::topLeading;
    PreviewElementPosition titlePosition = PreviewElementPosition::topLeading;
    bool embedControls = false;
    bool dynamicImageSizing = false;
    bool animationsEnabled = false;
    qint64 compactThreshold = 0;
    bool compactShowsAppIcon = false;
    PreviewCompactTitleFormat compactTitleFormat = PreviewCompactTitleFormat::titleOnly;
    PreviewCompactItemSize compactItemSize = PreviewCompactItemSize::medium;
    double compactIconSize = 0;
    PreviewCompactTextSize compactTitleTextSize = PreviewCompactTextSize::automatic;
    bool compactHidesControls = false;
    bool showsAppHeader = false;
    bool showsProcessStats = false;
    bool showsLastFocusedTime = false;
    // 0 means the standard header size.
    double appHeaderIconSize = 0;
    PreviewPanelScrollDirection gridScrollDirection = PreviewPanelScrollDirection::horizontal;
    qint64 maxGridTracks = 0;
    bool ignoresScreenLimit = false;
    bool keepsOpenAfterWindowAction = false;
    bool showsMinimizedHiddenLabels = false;

    bool operator==(const PreviewConfiguration&) const = default;

    // Reads every context's member of each per-context setting and keeps the one of `context`;
    // features of other surfaces are fixed off. Never fails.
    static PreviewConfiguration resolve(PreviewContext context, const Defaults& defaults);
    static PreviewConfiguration resolve(PreviewContext context);
};

// The dock preview's header icon is always this size.
inline constexpr double kDockPreviewAppHeaderIconSize = 22.0;
// Glance lays its cards out in a single row.
inline constexpr qint64 kGlanceMaxGridTracks = 1;

}  // namespace varomint
