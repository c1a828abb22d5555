#include "VaroMint_Pro/settingspages/marketplace/ToggleRow.h"

#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/settingspages/marketplace/PluginOptionValue.h"
#include "VaroMint_Pro/widgets/marketplace/PluginWidgetOptionStore.h"

#include <QVBoxLayout>

namespace varomint {

ToggleRow::ToggleRow(const QString& key, const QString& widgetId, const QString& label, bool defaultValue,
                     QWidget* parent)
    : QWidget(parent),
      key_(key),
      widgetId_(widgetId),
      label_(label),
      value_(std::make_shared<PluginOptionValue<bool>>(
          PluginWidgetOptionStore::standard().boolValue(widgetId, key, defaultValue),
          [widgetId, key](const bool& value) { PluginWidgetOptionStore::standard().setBool(widgetId, key, value); })),
      control_(new corvalle::SettingsToggle(label, QString(), value_, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control_);
}

bool ToggleRow::value() const { return value_->value(); }

}  // namespace varomint
