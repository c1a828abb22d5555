#include "VaroMint_Pro/dock/interaction/RightClickPanelModifier.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelAnchorForDock.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

namespace varomint {

RightClickPanelModifier::RightClickPanelModifier(Fields fields, PanelCoordinator& panels,
                                                 const DockFrameRegistry* frameRegistry,
                                                 std::optional<platform::Screen> panelScreen)
    : fields_(std::move(fields)), panels_(&panels), frameRegistry_(frameRegistry), screen_(std::move(panelScreen)) {}

void RightClickPanelModifier::presentPanel(Fields fields, const Services& services) {
    if (!services.panels) return;
    RightClickPanelModifier(std::move(fields), *services.panels, services.frameRegistry, services.panelScreen).presentPanel();
}

void RightClickPanelModifier::presentPanel() {
    if (!panels_) return;
    const QString id = panelId(fields_.anchorId);
    if (panels_->currentlyDisplayedID() == id) {
        panels_->hide(true);
        return;
    }
    std::optional<QRectF> rect;
    if (frameRegistry_) {
        rect = frameRegistry_->probeScreenFrame(fields_.anchorId);
        if (!rect) rect = frameRegistry_->screenFrame(fields_.anchorId);
    }
    if (!screen_ || !rect || !fields_.expansionController) return;

    PanelCoordinator::DismissibleShow request;
    request.id = id;
    request.anchorFrameKey = fields_.anchorId;
    request.anchorPosition = panelAnchorFor(fields_.dockPosition);
    request.anchorRect = *rect;
    request.screen = *screen_;
    request.expansionController = fields_.expansionController.data();
    request.magnificationCoordinator = fields_.magnificationCoordinator.data();
    request.followsMagnifiedAnchor = fields_.keepsMagnificationLive;
    if (fields_.anchorHovered) request.isAnchorStillHovered = [hovered = fields_.anchorHovered] { return *hovered; };
    const Content content = fields_.panelContent;
    QPointer<PanelCoordinator> panels = panels_;
    panels_->showDismissible(std::move(request), [content, panels](std::optional<QRectF>) -> std::unique_ptr<QWidget> {
        if (!content) return nullptr;
        return content([panels] {
            if (panels) panels->hide(true);
        });
    });
}

}  // namespace varomint
