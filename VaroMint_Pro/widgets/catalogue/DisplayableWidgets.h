#pragma once

#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace varomint {

class WidgetMarketplace;

// How many dock slots a widget of `typeId` can fill: 3 for anything but a loaded plug-in; for a
// plug-in its recorded span, else its bundle's, else 2. Not clamped.
qint64 maxSlotSpan(const QString& typeId, WidgetMarketplace& marketplace);

// The widgets of `stack` that can show at its slot size in a dock standing on a left or right
// edge (`isVertical`) or not, in stored order.
QList<WidgetInstance> displayableInstances(const WidgetStackConfig& stack, bool isVertical,
                                           WidgetMarketplace& marketplace);

}  // namespace varomint
