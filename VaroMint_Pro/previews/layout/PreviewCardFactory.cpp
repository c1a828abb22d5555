#include "VaroMint_Pro/previews/layout/PreviewCardFactory.h"

#include "VaroMint_Pro/previews/cards/WindowPreviewCard.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QPointer>

namespace varomint {

PreviewCardFactory defaultPreviewCardFactory(WindowPreviewPanelContent& panel) {
    QPointer<WindowPreviewPanelContent> guarded(&panel);
    return [guarded](int index, QWidget* parent) -> QWidget* {
        if (!guarded) return new QWidget(parent);
        return new WindowPreviewCard(*guarded, index, parent);
    };
}

}  // namespace varomint
