#include "VaroMint_Pro/previews/panel/WindowPreviewPanelViewParts.h"

#include "VaroMint_Pro/previews/drag/CardDragHandlers.h"
#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewCoordinator.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewList.h"
#include "VaroMint_Pro/previews/layout/PreviewGridContainer.h"
#include "VaroMint_Pro/previews/layout/PreviewStripArrangement.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelCardHooks.h"
#include "VaroMint_Pro/previews/panel/PreviewPanelWindowActions.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/scroll/PreviewScrollActions.h"
#include "VaroMint_Pro/previews/stats/FluidGradientText.h"
#include "VaroMint_Pro/previews/stats/ProcessStatsInlineText.h"

#include <QPointer>

namespace varomint {

WindowPreviewPanelViewParts WindowPreviewPanelViewParts::standard() {
    WindowPreviewPanelViewParts parts;
    parts.gridContainer = [](WindowPreviewPanelContent& panel, QWidget* parent) -> QWidget* {
        auto* grid = new PreviewGridContainer(panel, previewPanelCardFactory(panel), parent);
        if (CompactPreviewList* list = grid->compactList()) list->setHooks(previewPanelCardHooks(panel));
        return grid;
    };
    parts.compactList = [](WindowPreviewPanelContent& panel, QWidget* parent) -> QWidget* {
        auto* list = new CompactPreviewList(panel, parent);
        list->setHooks(previewPanelCardHooks(panel));
        return list;
    };
    parts.stripArrangement = [](WindowPreviewPanelContent& panel, QWidget* parent) -> QWidget* {
        auto* strip = new PreviewStripArrangement(panel, parent);
        strip->setCardFactory(previewPanelCardFactory(panel));
        return strip;
    };
    parts.scrollActions = [](WindowPreviewPanelContent& panel, QWidget* content, QWidget*) {
        QPointer<WindowPreviewPanelContent> target(&panel);
        PreviewScrollActions::apply(panel, content, [target](PreviewAction action, const WindowPreview& preview) {
            if (target) PreviewPanelWindowActions(*target).performAction(action, preview);
        });
        return content;
    };
    parts.gradientName = [](WindowPreviewPanelContent& panel, QWidget* parent) -> QWidget* {
        return new FluidGradientText(panel.inputs().appName, panel.inputs().highlightColors, parent);
    };
    parts.processStats = [](WindowPreviewPanelContent& panel, QWidget* parent) -> QWidget* {
        return new ProcessStatsInlineText(panel.configuration().showsProcessStats, panel.inputs().prefetchedProcessStats,
                                          parent);
    };
    parts.hideFullSizePreview = [](WindowPreviewPanelContent& panel) {
        if (WindowFullSizePreviewCoordinator* coordinator = panel.fullSizePreview()) coordinator->hide();
    };
    parts.endWindowDrag = [](WindowPreviewPanelContent& panel) { tearDownCardDrag(panel); };
    return parts;
}

}  // namespace varomint
