#include "VaroMint_Pro/folders/FolderViewStyleChoice.h"

namespace varomint {

namespace {
constexpr double kGridCellPadding = 24;
constexpr double kGridColumns = 8;
constexpr double kGridPanelMargin = 60;
constexpr double kListPanelWidth = 360;
}  // namespace

FolderViewStyle effectiveFolderViewStyle(const std::optional<QString>& path,
                                         const QMap<QString, FolderViewStyle>& overrides,
                                         FolderViewStyle globalStyle) {
    if (!path) return globalStyle;
    return overrides.value(*path, globalStyle);
}

double folderFanOutPanelWidth(FolderViewStyle effectiveStyle, double fanOutIconSize) {
    if (effectiveStyle != FolderViewStyle::grid) return kListPanelWidth;
    return (fanOutIconSize + kGridCellPadding) * kGridColumns + kGridPanelMargin;
}

}  // namespace varomint
