#include "VaroMint_Pro/previews/panel/PreviewPanelCardHooks.h"

#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"
#include "VaroMint_Pro/previews/drag/CardDragHandlers.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewCoordinator.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelWindowActions.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QPointer>

namespace varomint {

PreviewCardHooks previewPanelCardHooks() {
    PreviewCardHooks hooks = PreviewCardHooks::standard();
    if (!hooks.performAction)
        hooks.performAction = [](WindowPreviewPanelContent& panel, PreviewAction action, const WindowPreview& preview) {
            PreviewPanelWindowActions(panel).performAction(action, preview);
        };
    if (!hooks.handleMiddleClick)
        hooks.handleMiddleClick = [](WindowPreviewPanelContent& panel, const WindowPreview& preview) {
            PreviewPanelWindowActions(panel).handleMiddleClick(preview);
        };
    if (!hooks.showFullSizePreview)
        hooks.showFullSizePreview = [](const WindowPreview& preview, bool dimsSourcePanel, double delay) {
            WindowFullSizePreviewCoordinator::shared().show(preview, dimsSourcePanel, delay);
        };
    if (!hooks.hideFullSizePreview)
        hooks.hideFullSizePreview = [] {
            if (WindowFullSizePreviewCoordinator* coordinator = WindowFullSizePreviewCoordinator::existing()) coordinator->hide();
        };
    // The drag handlers read the pointer themselves.
    if (!hooks.dragChanged)
        hooks.dragChanged = [](WindowPreviewPanelContent& panel, const WindowPreview& preview, double cornerRadius, QPointF,
                               QPointF) { handleCardDragChanged(panel, preview, cornerRadius); };
    if (!hooks.dragEnded)
        hooks.dragEnded = [](WindowPreviewPanelContent& panel, const WindowPreview& preview, QPointF) {
            handleCardDragEnded(panel, preview.id);
        };
    return hooks;
}

PreviewCardFactory previewPanelCardFactory(WindowPreviewPanelContent& panel) {
    QPointer<WindowPreviewPanelContent> guarded(&panel);
    return [guarded](int index, QWidget* parent) -> QWidget* {
        if (!guarded) return new QWidget(parent);
        auto* card = new WindowPreviewCard(*guarded, index, parent);
        card->setHooks(previewPanelCardHooks());
        return card;
    };
}

}  // namespace varomint
