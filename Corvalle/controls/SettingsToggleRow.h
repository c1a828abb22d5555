#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include <QString>
#include <QWidget>
#include <memory>

namespace corvalle {

class SettingsSwitch;

// A compact flag line without card or description.
class SettingsToggleRow : public QWidget {
    Q_OBJECT

public:
    SettingsToggleRow(const QString& title, std::shared_ptr<ValueBinding<bool>> isOn, QWidget* parent = nullptr);

    SettingsSwitch* toggle() const { return switch_; }

private:
    SettingsSwitch* switch_;
};

}  // namespace corvalle
