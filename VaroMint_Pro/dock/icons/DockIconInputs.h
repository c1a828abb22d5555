#pragma once

#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/dock/icons/DockIconState.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/ui/MediaTooltipInfo.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipAnimationStyle.h"
#include "VaroMint_Pro/settingsvalues/RunningAppIndicatorStyle.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace varomint {

class DockNavController;

// The fields a dock tile's builder hands it; the tile never changes them, the builder hands
// new ones whenever one changes. The icon content and the overlay are given to the widget.
struct DockIconInputs {
    using Action = std::function<void()>;

    QString id;  // keys the frame, the magnification slot, the tooltip anchor and hover deferrals
    QString name;
    DockIconState state = DockIconState::idle;
    // Identity of the icon content, part of what the magnification container fades between;
    // invalid when the tile has none.
    QVariant iconContentID;
    std::optional<int> pinnedIndex;
    std::optional<int> keyboardIndex;
    QPointer<DockNavController> navController;  // none: the tile takes no part in keyboard navigation
    bool insetIcon = false;
    bool clipIcon = false;
    bool flexAxis = false;
    std::optional<QString> indicatorLabel;

    Action onTap;
    Action onLongPress;  // also the hover activation; none means no long press
    Action onMiddleClick;
    Action onRightClick;  // none: the right button passes to what lies below
    Action onHoverActivated;
    Action onHoverDeactivated;

    DockTileAppearance appearance;
    QPointer<MagnificationCoordinator> magnificationCoordinator;
    QPointer<MagnificationCoordinator> hoverIntentCoordinator;
    double iconInsetPadding = 0;
    double iconScale = 1;
    bool hoverToActivate = false;
    double hoverCommitDelay = 0;
    double hoverActivateDelay = 0.3;
    bool instantHoverWhenPanelOpen = false;
    double longPressDelay = 0.3;
    bool enhancedRunningIndicators = true;
    bool showSingleWindowDot = false;
    bool focusedAppHandleBar = true;
    bool dimMinimizedIcons = false;
    double minimizedIconDimOpacity = 0.5;
    bool isSubdued = false;
    bool isDraggable = false;
    bool showNotificationBadge = false;
    std::optional<int> notificationCount;
    int windowCount = 0;
    bool allMinimized = false;
    bool hasRunningApp = false;  // a running process stands behind the tile
    std::optional<MediaTooltipInfo> mediaInfo;
    bool showsTooltip = true;
    TooltipAnimationStyle tooltipAnimationStyle = TooltipAnimationStyle::dockEdge;
    bool enableHoverHaptic = false;
    bool enableBounceAnimation = true;
    double cardBackgroundOpacity = 1;
    QList<QColor> cardTintColors;
    bool collapseLabelWhenMagnified = false;
};

}  // namespace varomint
