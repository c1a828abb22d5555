#pragma once

namespace varomint {

// How a preview panel arranges its previews: a strip below the optional application header, or
// the grid container without a header.
enum class WindowPreviewPanelLayout { strip, grid };

}  // namespace varomint
