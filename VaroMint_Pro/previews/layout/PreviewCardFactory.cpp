#include "VaroMint_Pro/previews/layout/PreviewCardFactory.h"

#include "VaroMint_Pro/previews/panel/PreviewPanelCardHooks.h"

namespace varomint {

PreviewCardFactory defaultPreviewCardFactory(WindowPreviewPanelContent& panel) { return previewPanelCardFactory(panel); }

}  // namespace varomint
