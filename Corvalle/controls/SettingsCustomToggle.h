#pragma once

#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/ValueBinding.h"
#include <QString>
#include <memory>

namespace corvalle {

class SettingsButton;

// A flag shown as a button whose caption names the state, highlighted while on.
class SettingsCustomToggle : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsCustomToggle(const QString& title, const QString& description, const QString& onLabel,
                         const QString& offLabel, std::shared_ptr<ValueBinding<bool>> isOn, QWidget* parent = nullptr);

    SettingsButton* button() const { return button_; }

private:
    void show(bool on);

    QString onLabel_;
    QString offLabel_;
    std::shared_ptr<ValueBinding<bool>> isOn_;
    SettingsButton* button_;
};

}  // namespace corvalle
