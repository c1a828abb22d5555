#pragma once

#include "VaroMint_Pro/widgets/panels/WidgetPanelBuilders.h"

#include <optional>

namespace varomint {

// The panel of the calendar and clock widgets: a new calendar panel, closed through the tile's
// hiding of the shared panel.
struct CalendarPanelBuilder {
    std::optional<WidgetPanelContent> operator()(const WidgetPanelContext& context) const;
};

}  // namespace varomint
