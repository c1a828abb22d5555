#include "VaroMint_Pro/settingspages/marketplace/PickerRow.h"

#include "Corvalle/controls/ChoiceBinding.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "VaroMint_Pro/settingspages/marketplace/PluginOptionValue.h"

#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace varomint {

PickerRow::PickerRow(const QString& key, const QString& widgetId, const QString& label, const QStringList& options,
                     const QString& defaultValue, QWidget* parent)
    : QWidget(parent),
      key_(key),
      widgetId_(widgetId),
      label_(label),
      options_(options),
      value_(storedStringOption(widgetId, key, defaultValue)),
      control_(new corvalle::SettingsPicker(label, QString(), std::nullopt, options,
                                            corvalle::choiceBinding(value_, std::vector<QString>(options.cbegin(), options.cend())),
                                            this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control_);
}

QString PickerRow::value() const { return value_->value(); }

}  // namespace varomint
