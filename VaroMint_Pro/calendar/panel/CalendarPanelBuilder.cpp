#include "VaroMint_Pro/calendar/panel/CalendarPanelBuilder.h"

#include "VaroMint_Pro/calendar/panel/CalendarPanel.h"

namespace varomint {

std::optional<WidgetPanelContent> CalendarPanelBuilder::operator()(const WidgetPanelContext& context) const {
    return WidgetPanelContent{.view = std::make_unique<CalendarPanel>(context.hidePanel)};
}

}  // namespace varomint
