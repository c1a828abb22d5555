#include "VaroMint_Pro/menubar/CommonRowOptions.h"

namespace varomint {

DrawerActionRow::Options commonRowOptions(const QString& title, IconContent icon, std::function<void()> action) {
    return {.title = title,
            .action = std::move(action),
            .iconSize = 22,
            .revealsTrailingOnHover = false,
            .panelTextStyle = DrawerActionRow::currentTextStyle(),
            .spacingMetrics = DrawerActionRow::currentSpacingMetrics(),
            .iconContent = std::move(icon)};
}

}  // namespace varomint
