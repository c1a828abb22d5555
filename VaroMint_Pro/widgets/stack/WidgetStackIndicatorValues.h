#pragma once

#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/settingsvalues/WidgetStackPageIndicatorStyle.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackContext.h"

#include <QtGlobal>

#include <optional>

namespace varomint {

// What a widget stack tile tells its page indicator, and whether it places one at all.
struct WidgetStackIndicatorValues {
    WidgetStackPageIndicatorStyle style{};
    qint64 count = 1;
    qint64 activeIndex = 0;
    std::optional<qint64> primaryIndex;
    bool isVerticalDock = false;
    bool isEnabled = false;
    bool isPlaced = false;  // more than one page and a style that draws

    bool operator==(const WidgetStackIndicatorValues&) const = default;

    static WidgetStackIndicatorValues make(const WidgetStackContext& context, const WidgetStackConfig& stack,
                                           WidgetStackPageIndicatorStyle style, bool isVerticalDock);
};

}  // namespace varomint
