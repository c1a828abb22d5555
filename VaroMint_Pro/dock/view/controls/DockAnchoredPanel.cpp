#include "VaroMint_Pro/dock/view/controls/DockAnchoredPanel.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/panels/DismissalContainer.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelAnchorForDock.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

namespace varomint {

std::optional<QString> DockAnchoredPanel::displayedId() const {
    return services_.panels ? services_.panels->currentlyDisplayedID() : std::nullopt;
}

std::optional<QRectF> DockAnchoredPanel::anchorFrame(const QString& id) const {
    return services_.frames ? services_.frames->screenFrame(id) : std::nullopt;
}

std::optional<QRectF> DockAnchoredPanel::panelFrame() const {
    if (!services_.panels || !services_.panels->currentlyDisplayedID()) return std::nullopt;
    return services_.panels->frame();
}

void DockAnchoredPanel::show(const QString& panelId, const QString& anchorId, const QRectF& anchor,
                             std::unique_ptr<QWidget> content, std::function<bool()> holds,
                             std::function<void()> onDismiss) const {
    if (!hasPanelScreen()) return;
    PanelCoordinator& panels = *services_.panels;
    // Leaving panel and anchor hides it, animated unless "panelDismissDelay" is 0.
    auto container = std::make_unique<DismissalContainer>(panels, anchor, holds, false, panels.hideOnPointerExit(),
                                                          std::move(content));
    PanelCoordinator::Show s;
    s.id = panelId;
    s.anchorFrameKey = anchorId;
    s.anchorPosition = panelAnchorFor(services_.dockPosition);
    s.anchorRect = anchor;
    s.crossAxisClampInset = 0;
    s.screen = *services_.screen;
    s.expansionController = services_.expansionController.data();
    s.magnificationCoordinator = services_.magnificationCoordinator.data();
    s.followsMagnifiedAnchor = services_.keepMagnificationWithPanels;
    s.shouldValidate = std::move(holds);
    s.usesBackgroundWindow = true;
    s.allowsScrolling = true;
    s.playsHaptic = true;
    s.animated = true;
    s.onDismiss = std::move(onDismiss);
    panels.show(std::move(s), std::move(container));
}

void DockAnchoredPanel::hide(bool animated) const {
    if (services_.panels) services_.panels->hide(animated);
}

std::function<void()> DockAnchoredPanel::hider() const {
    return [panels = services_.panels] {
        if (panels) panels->hide(true);
    };
}

PagedDockControl::Picker DockAnchoredPanel::picker() const {
    const DockAnchoredPanel panel = *this;
    return {.displayedId = [panel] { return panel.displayedId(); },
            .anchorFrame = [panel](const QString& id) { return panel.anchorFrame(id); },
            .hasPanelScreen = [panel] { return panel.hasPanelScreen(); },
            .show = [panel](const QString& panelId, const QString& anchorId, const QRectF& anchor,
                            std::unique_ptr<QWidget> content, std::function<bool()> holds,
                            std::function<void()> onDismiss) {
                panel.show(panelId, anchorId, anchor, std::move(content), std::move(holds), std::move(onDismiss));
            },
            .hide = [panel] { panel.hide(true); }};
}

}  // namespace varomint
