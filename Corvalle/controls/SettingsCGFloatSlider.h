#pragma once

#include "Corvalle/controls/SettingsSliderCard.h"

namespace corvalle {

// A slider over a length with title and description, a trailing value text, an optional reset
// and the never-zero rule.
class SettingsCGFloatSlider : public SettingsSliderCard {
    Q_OBJECT

public:
    SettingsCGFloatSlider(const QString& title, const QString& description, std::shared_ptr<ValueBinding<double>> value,
                          SliderRange range, double step, const QString& format, bool showValue, bool preventZero,
                          std::optional<double> defaultValue, QWidget* parent = nullptr);
};

}  // namespace corvalle
