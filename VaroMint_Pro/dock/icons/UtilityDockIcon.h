#pragma once

#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"

namespace varomint {

// A dock item that is no application (a file of the file tray, an item of an expanded folder)
// drawn and driven as every other tile: a `DockIcon` whose application-only inputs are neutral,
// so it never shows a badge, window dots, dimming, a launch bounce or a middle-click action.
class UtilityDockIcon {
public:
    struct Fields {
        QString id;
        QString name;
        DockIconState state = DockIconState::idle;
        bool insetIcon = false;
        bool clipIcon = false;
        std::optional<QString> indicatorLabel;
        bool isSubdued = false;
        bool isDraggable = false;
        bool hoverToActivate = false;
        std::optional<MediaTooltipInfo> mediaInfo;
        bool showsTooltip = true;
        TooltipAnimationStyle tooltipAnimationStyle = TooltipAnimationStyle::dockEdge;
        DockTileAppearance appearance;
        QPointer<MagnificationCoordinator> magnificationCoordinator;
        QPointer<MagnificationCoordinator> hoverIntentCoordinator;
        double iconInsetPadding = 0;
        double iconScale = 1;
        double hoverActivateDelay = 0.3;
        double hoverCommitDelay = 0;
        bool instantHoverWhenPanelOpen = false;
        double longPressDelay = 0.3;
        bool enhancedRunningIndicators = true;
        bool showSingleWindowDot = false;
        bool collapseLabelWhenMagnified = false;
        QList<QColor> cardTintColors;
        DockIconInputs::Action onTap;
        DockIconInputs::Action onLongPress;
        DockIconInputs::Action onHoverActivated;
        DockIconInputs::Action onHoverDeactivated;
    };

    // The `DockIcon` value of these fields.
    static DockIconInputs inputs(Fields fields);
    // The whole tile; the icon and overlay are drawn as the host gives them.
    static DockIcon* create(Fields fields, DockIcon::Icon icon, DockIcon::Overlay overlay,
                            DockIconEnvironment environment, QWidget* parent = nullptr);
};

}  // namespace varomint
