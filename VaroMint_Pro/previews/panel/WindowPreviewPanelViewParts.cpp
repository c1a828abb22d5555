#include "VaroMint_Pro/previews/panel/WindowPreviewPanelViewParts.h"

namespace varomint {

WindowPreviewPanelViewParts WindowPreviewPanelViewParts::standard() { return {}; }

}  // namespace varomint
