#pragma once

#include "Corvalle/controls/SettingsSliderCard.h"

namespace corvalle {

// A slider over a Double with its title, an optional value text next to it and an optional
// reset.
class SettingsSlider : public SettingsSliderCard {
    Q_OBJECT

public:
    SettingsSlider(const QString& title, std::shared_ptr<ValueBinding<double>> value, SliderRange range, double step,
                   const QString& format, bool showValue, std::optional<double> defaultValue, QWidget* parent = nullptr);
};

}  // namespace corvalle
