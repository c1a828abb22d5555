#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/ValueBinding.h"

#include <QAbstractButton>

#include <memory>

namespace corvalle {

// The on/off switch of the settings rows, bound to a flag: a click writes it, a write from
// elsewhere moves the knob. [main]
class SettingsSwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit SettingsSwitch(std::shared_ptr<ValueBinding<bool>> isOn, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {34, 20}; }
    // 0 off, 1 on: where the knob stands as it springs across.
    double knobPosition() const { return knob_.value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void slide();

    std::shared_ptr<ValueBinding<bool>> isOn_;
    SettingsMotion knob_;
};

}  // namespace corvalle
