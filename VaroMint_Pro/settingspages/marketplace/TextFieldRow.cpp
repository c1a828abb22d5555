#include "VaroMint_Pro/settingspages/marketplace/TextFieldRow.h"

#include "Corvalle/controls/SettingsTextField.h"
#include "VaroMint_Pro/settingspages/marketplace/PluginOptionValue.h"

#include <QVBoxLayout>

namespace varomint {

TextFieldRow::TextFieldRow(const QString& key, const QString& widgetId, const QString& label, const QString& placeholder,
                           const QString& defaultValue, QWidget* parent)
    : QWidget(parent),
      key_(key),
      widgetId_(widgetId),
      label_(label),
      placeholder_(placeholder),
      value_(storedStringOption(widgetId, key, defaultValue)),
      control_(new corvalle::SettingsTextField(label, placeholder, value_, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control_);
}

QString TextFieldRow::value() const { return value_->value(); }

}  // namespace varomint
