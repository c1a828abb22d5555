#pragma once

#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/ValueBinding.h"

#include <QString>

#include <memory>

class QLabel;

namespace corvalle {

class SettingsSwitch;
class SettingsTitleBlock;

// The standard settings row for a flag: title, optional description and a switch on a card.
class SettingsToggle : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsToggle(const QString& title, const QString& description, std::shared_ptr<ValueBinding<bool>> isOn,
                   QWidget* parent = nullptr);

    SettingsSwitch* toggle() const { return switch_; }
    SettingsTitleBlock* titleBlock() const { return titles_; }

private:
    SettingsTitleBlock* titles_;
    SettingsSwitch* switch_;
};

}  // namespace corvalle
