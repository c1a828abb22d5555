#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/cards/CardBarLayout.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QSizeF>

#include <optional>

namespace varomint {

class WindowPreviewPanelContent;

// What a preview card derives from its panel each time it is drawn; it stores none of it.
namespace preview_card {

inline constexpr double kPadding = 6;
inline constexpr double kEmbeddedBarInset = 8;
inline constexpr double kEmbeddedBarEdge = 4;
inline constexpr double kDraggedOpacity = 0.35;
// The spring a dragged card's opacity follows, out and back.
inline constexpr SpringCurve kDragSpring{0.15, 1};
inline constexpr double kDragThreshold = 8;

// From "panelCornerRadius": the card's radius, at least 8, and its thumbnail's, at least 8.
double cornerRadius(double panelCornerRadius);
double thumbnailCornerRadius(double panelCornerRadius);
// The setting as it stands now.
double currentPanelCornerRadius();

// Dock navigation overrides the pointer; in the window switcher only the selection lights a
// card; elsewhere the hovered card lights up as well as the selected one.
bool isHighlighted(const WindowPreviewPanelContent& panel, int index, const WindowPreview& preview);
bool buttonsVisibleNow(const WindowPreviewPanelContent& panel, const WindowPreview& preview, bool isHighlighted);
// The layout of the bar above (topBar) or below the thumbnail; empty when that bar is not built.
CardBarLayout barLayout(const WindowPreviewPanelContent& panel, const WindowPreview& preview,
                        const std::optional<QString>& title, bool isHighlighted, bool topBar);
// The card's whole size: its image box with padding, and its bars unless they lie over the image.
QSizeF cardSize(const WindowPreviewPanelContent& panel, const WindowPreview& preview);
bool isDragging(const WindowPreviewPanelContent& panel, const WindowPreview& preview);
// The focused window's ring, shown only when there is another window to tell it from.
bool showsFocusRing(const WindowPreviewPanelContent& panel, const WindowPreview& preview);
// Opens the full-size preview on hover: only in the dock preview, when configured.
bool hoverShowsFullSizePreview(const WindowPreviewPanelContent& panel);

}  // namespace preview_card

}  // namespace varomint
