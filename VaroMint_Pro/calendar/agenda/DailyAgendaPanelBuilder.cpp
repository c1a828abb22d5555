#include "VaroMint_Pro/calendar/agenda/DailyAgendaPanelBuilder.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/calendar/agenda/DailyAgendaPanel.h"

namespace varomint {

std::optional<WidgetPanelContent> DailyAgendaPanelBuilder::operator()(const WidgetPanelContext& context) const {
    platform::Platform& target = platform ? *platform : platform::Platform::current();
    return WidgetPanelContent{.view = std::make_unique<DailyAgendaPanel>(context.hidePanel, target)};
}

}  // namespace varomint
