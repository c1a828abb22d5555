#pragma once

#include "Corvalle/controls/SettingsTextField.h"

namespace corvalle {

class SettingsSecureField : public SettingsTextField {
    Q_OBJECT

public:
    SettingsSecureField(const QString& title, const QString& placeholder, std::shared_ptr<ValueBinding<QString>> text,
                        QWidget* parent = nullptr);
};

}  // namespace corvalle
