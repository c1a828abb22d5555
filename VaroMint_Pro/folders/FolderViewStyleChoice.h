#pragma once

#include "VaroMint_Pro/settingsvalues/FolderViewStyle.h"

#include <QMap>
#include <QString>

#include <optional>

namespace varomint {

// The style a pinned folder opens in: its entry in the per-folder overrides when its path has
// one, else the global style. An item without a path always takes the global style.
FolderViewStyle effectiveFolderViewStyle(const std::optional<QString>& path,
                                         const QMap<QString, FolderViewStyle>& overrides,
                                         FolderViewStyle globalStyle);

// Width of the folder fan-out panel: eight icon columns with their padding in the grid style,
// a fixed width in the others.
double folderFanOutPanelWidth(FolderViewStyle effectiveStyle, double fanOutIconSize);

}  // namespace varomint
