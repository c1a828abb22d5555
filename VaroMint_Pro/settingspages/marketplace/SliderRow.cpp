#include "VaroMint_Pro/settingspages/marketplace/SliderRow.h"

#include "Corvalle/controls/SettingsSlider.h"
#include "VaroMint_Pro/settingspages/marketplace/PluginOptionValue.h"
#include "VaroMint_Pro/widgets/marketplace/PluginWidgetOptionStore.h"

#include <QVBoxLayout>

namespace varomint {

SliderRow::SliderRow(const QString& key, const QString& widgetId, const QString& label, corvalle::SliderRange range,
                     double step, double defaultValue, QWidget* parent)
    : QWidget(parent),
      key_(key),
      widgetId_(widgetId),
      label_(label),
      range_(range),
      step_(step),
      defaultValue_(defaultValue),
      value_(std::make_shared<PluginOptionValue<double>>(
          PluginWidgetOptionStore::standard().doubleValue(widgetId, key, defaultValue),
          [widgetId, key](const double& value) { PluginWidgetOptionStore::standard().setDouble(widgetId, key, value); })),
      // No decimals whatever the step: the plug-in declares the text, not the precision.
      control_(new corvalle::SettingsSlider(label, value_, range, step, QStringLiteral("%.0f"), true, defaultValue, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control_);
}

double SliderRow::value() const { return value_->value(); }

}  // namespace varomint
