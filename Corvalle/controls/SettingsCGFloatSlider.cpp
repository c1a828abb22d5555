#include "Corvalle/controls/SettingsCGFloatSlider.h"

namespace corvalle {

SettingsCGFloatSlider::SettingsCGFloatSlider(const QString& title, const QString& description,
                                             std::shared_ptr<ValueBinding<double>> value, SliderRange range, double step,
                                             const QString& format, bool showValue, bool preventZero,
                                             std::optional<double> defaultValue, QWidget* parent)
    : SettingsSliderCard({.title = title,
                          .description = description,
                          .range = range,
                          .step = step,
                          .format = format,
                          .showValue = showValue,
                          .preventZero = preventZero,
                          .defaultValue = defaultValue},
                         std::move(value), parent) {}

}  // namespace corvalle
