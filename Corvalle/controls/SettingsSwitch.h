#pragma once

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<ValueBinding<bool>> isOn_;
};

}  // namespace corvalle
