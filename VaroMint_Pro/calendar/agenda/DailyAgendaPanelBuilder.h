#pragma once

#include "VaroMint_Pro/widgets/panels/WidgetPanelBuilders.h"

#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// The panel a daily agenda widget opens: a new agenda panel with a store of its own, whose
// dismissal hides the shared panel.
struct DailyAgendaPanelBuilder {
    platform::Platform* platform = nullptr;  // the current one when none is given

    std::optional<WidgetPanelContent> operator()(const WidgetPanelContext& context) const;
};

}  // namespace varomint
