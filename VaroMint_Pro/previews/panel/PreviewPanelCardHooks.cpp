#include "VaroMint_Pro/previews/panel/PreviewPanelCardHooks.h"

#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"
#include "VaroMint_Pro/previews/drag/CardDragHandlers.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewCoordinator.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelWindowActions.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QPointer>

namespace varomint {

PreviewCardHooks previewPanelCardHooks(WindowPreviewPanelContent& panel) {
    PreviewCardHooks hooks = PreviewCardHooks::standard();
    const QPointer<WindowPreviewPanelContent> guarded(&panel);
    if (!hooks.performAction)
        hooks.performAction = [](WindowPreviewPanelContent& content, PreviewAction action, const WindowPreview& preview) {
            PreviewPanelWindowActions(content).performAction(action, preview);
        };
    if (!hooks.handleMiddleClick)
        hooks.handleMiddleClick = [](WindowPreviewPanelContent& content, const WindowPreview& preview) {
            PreviewPanelWindowActions(content).handleMiddleClick(preview);
        };
    if (!hooks.showFullSizePreview)
        hooks.showFullSizePreview = [guarded](const WindowPreview& preview, bool dimsSourcePanel, double delay) {
            if (WindowFullSizePreviewCoordinator* coordinator = guarded ? guarded->fullSizePreview() : nullptr)
                coordinator->show(preview, dimsSourcePanel, delay);
        };
    if (!hooks.hideFullSizePreview)
        hooks.hideFullSizePreview = [guarded] {
            if (WindowFullSizePreviewCoordinator* coordinator = guarded ? guarded->fullSizePreview() : nullptr)
                coordinator->hide();
        };
    // The drag handlers read the pointer themselves.
    if (!hooks.dragChanged)
        hooks.dragChanged = [](WindowPreviewPanelContent& content, const WindowPreview& preview, double cornerRadius, QPointF,
                               QPointF) { handleCardDragChanged(content, preview, cornerRadius); };
    if (!hooks.dragEnded)
        hooks.dragEnded = [](WindowPreviewPanelContent& content, const WindowPreview& preview, QPointF) {
            handleCardDragEnded(content, preview.id);
        };
    return hooks;
}

PreviewCardFactory previewPanelCardFactory(WindowPreviewPanelContent& panel) {
    QPointer<WindowPreviewPanelContent> guarded(&panel);
    return [guarded](int index, QWidget* parent) -> QWidget* {
        if (!guarded) return new QWidget(parent);
        auto* card = new WindowPreviewCard(*guarded, index, parent);
        card->setHooks(previewPanelCardHooks(*guarded));
        return card;
    };
}

}  // namespace varomint
