#include "Corvalle/controls/SettingsSlider.h"

namespace corvalle {

SettingsSlider::SettingsSlider(const QString& title, std::shared_ptr<ValueBinding<double>> value, SliderRange range,
                               double step, const QString& format, bool showValue, std::optional<double> defaultValue,
                               QWidget* parent)
    : SettingsSliderCard({.title = title,
                          .range = range,
                          .step = step,
                          .format = format,
                          .showValue = showValue,
                          .valueAfterTitle = true,
                          .defaultValue = defaultValue},
                         std::move(value), parent) {}

}  // namespace corvalle
