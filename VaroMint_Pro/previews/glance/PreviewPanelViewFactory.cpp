#include "VaroMint_Pro/previews/glance/PreviewPanelViewFactory.h"

#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"

namespace varomint {

PreviewPanelViewFactory standardPreviewPanelView() {
    return [](WindowPreviewPanelContent& model, QWidget* parent) -> std::unique_ptr<QWidget> {
        return std::make_unique<WindowPreviewPanelContentView>(model, parent);
    };
}

}  // namespace varomint
