#include "Corvalle/controls/SettingsSecureField.h"

namespace corvalle {

SettingsSecureField::SettingsSecureField(const QString& title, const QString& placeholder,
                                         std::shared_ptr<ValueBinding<QString>> text, QWidget* parent)
    : SettingsTextField(title, placeholder, std::move(text), true, parent) {}

}  // namespace corvalle
