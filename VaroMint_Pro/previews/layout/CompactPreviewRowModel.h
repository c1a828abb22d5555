#pragma once

#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewIconKind.h"
#include "VaroMint_Pro/previews/layout/CompactPreviewRowSignature.h"
#include "VaroMint_Pro/settings/FontLineMetrics.h"
#include "VaroMint_Pro/settings/SystemTextStyle.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace varomint {

class WindowPreviewPanelContent;

// What a compact preview row shows and how tall it is, as plain functions of the panel.

// The row's two texts: title and optional subtitle, with the fallbacks "Untitled Window",
// "Application" and "No Open Windows".
std::pair<QString, std::optional<QString>> compactTitles(const WindowPreviewPanelContent& panel,
                                                         const WindowPreview& preview);

CompactPreviewIconKind compactIconKind(const WindowPreviewPanelContent& panel, const WindowPreview& preview);

// The buttons show on the selected row, and on the hovered row (in the switcher only when it is
// the switcher's selected window).
bool compactControlsVisible(const WindowPreviewPanelContent& panel, const WindowPreview& preview,
                            const QList<WindowPreview>& previews);
// The buttons are built at all: visible and not hidden by compactHidesControls.
bool compactRowShowsControls(const WindowPreviewPanelContent& panel, const WindowPreview& preview,
                             const QList<WindowPreview>& previews);

CompactPreviewRowSignature compactRowSignature(const WindowPreviewPanelContent& panel, const WindowPreview& preview,
                                               const QList<WindowPreview>& previews, const QString& title,
                                               const std::optional<QString>& subtitle, bool isSelected);

// compactIconSize within 16...64 when above 0, else the item size's default side.
double compactIconSide(const WindowPreviewPanelContent& panel);
double compactVerticalPadding(const WindowPreviewPanelContent& panel);
// 0 (smallest) to 4; `automatic` follows the item size.
int compactTextSizeIndex(const WindowPreviewPanelContent& panel);
SystemTextStyle compactTitleStyle(int textSizeIndex);
SystemTextStyle compactSubtitleStyle(int textSizeIndex);

// The metrics of the system font of a text style, as the rows measure them.
FontLineMetrics compactPreviewFontMetrics(SystemTextStyle style);

// The height of the row of `preview`: its one or two lines of text or its icon side, whichever
// is taller, plus the item size's padding.
double compactRowHeight(const WindowPreviewPanelContent& panel, const WindowPreview& preview);
// The height the list of `previews` needs: the sum of its rows' heights (0 when empty).
double compactContentHeight(const WindowPreviewPanelContent& panel, const QList<WindowPreview>& previews);

}  // namespace varomint
