#pragma once

#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QList>

#include <functional>

namespace varomint {

// The widgets of a stack that can show at its slot size on a dock standing on a left or right
// edge (`isVerticalDock`) or not; the widget catalogue answers it for the program.
using DisplayableWidgetsQuery =
    std::function<QList<WidgetInstance>(const WidgetStackConfig& stack, bool isVerticalDock)>;

}  // namespace varomint
