#pragma once

#include "VaroMint_Pro/dockmodel/WidgetInstance.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QWidget>

namespace varomint {

class WeatherClient;
class WidgetMarketplace;

// The options editor of a widget of `typeId`, bound to the widget where it edits the widget
// itself; null for a type without options (the content scale slider then stands alone). A
// plug-in's options are those of its provider loaded in `marketplace`; the weather widget's
// search places and ask for location access through `weather`, and without it has none.
QWidget* widgetOptionsView(const QString& typeId, const Binding<WidgetInstance>& instance,
                           const WidgetMarketplace& marketplace, WeatherClient* weather, QWidget* parent = nullptr);

}  // namespace varomint
