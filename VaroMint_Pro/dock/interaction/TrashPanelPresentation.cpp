#include "VaroMint_Pro/dock/interaction/TrashPanelPresentation.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/dock/interaction/TrashActionsPanel.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/folders/TrashActions.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelAnchorForDock.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <algorithm>

namespace varomint {

bool TrashPanelPresentation::showsTrash(const WidgetStackConfig& stack) {
    if (stack.widgetInstances.isEmpty()) return false;
    const qint64 last = stack.widgetInstances.size() - 1;
    return stack.widgetInstances.at(std::clamp<qint64>(stack.activeIndex, 0, last)).typeId == QStringLiteral("trash");
}

void TrashPanelPresentation::open(const ActionsPanelServices& services) const {
    if (!panels || !screen || !expansionController || !frameRegistry) return;
    const QString id = tileId(stackId);
    const std::optional<QRectF> frame = frameRegistry->screenFrame(frameKey.value_or(id));
    if (!frame) return;

    PanelCoordinator::DismissibleShow request;
    request.id = id;
    request.anchorPosition = panelAnchorFor(dockPosition);
    request.anchorRect = *frame;
    request.screen = *screen;
    request.expansionController = expansionController.data();
    request.magnificationCoordinator = magnificationCoordinator.data();
    request.followsMagnifiedAnchor = keepsMagnificationLive;
    request.isAnchorStillHovered = isTileHovered;
    QPointer<PanelCoordinator> coordinator = panels;
    const bool hasItems = trashMonitor ? trashMonitor->hasItems() : true;
    platform::Platform* platform = services.platform;
    const TrashActionsPanel panel{
        hasItems,
        [platform, monitor = trashMonitor] {
            if (platform) confirmAndEmptyTrash(*platform);
            if (monitor) monitor->scheduleRefresh(kRefreshAfterEmptying);
        },
        [coordinator] {
            if (coordinator) coordinator->hide(true);
        }};
    panels->showDismissible(std::move(request), [panel, services](std::optional<QRectF>) { return panel.body(services); });
}

}  // namespace varomint
