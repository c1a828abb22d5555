#pragma once

namespace varomint {

// The screen edge the anchor's dock lies on.
enum class PanelAnchorPosition { bottom, top, left, right };

}  // namespace varomint
