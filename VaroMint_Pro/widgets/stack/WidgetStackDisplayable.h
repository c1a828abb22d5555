#pragma once

#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QList>

namespace varomint {

// The widgets of `stack` that can show at its slot size and the dock's orientation, in order.
QList<WidgetInstance> displayableWidgets(const WidgetStackConfig& stack, bool isVerticalDock);

}  // namespace varomint
