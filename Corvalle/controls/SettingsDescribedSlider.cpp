#include "Corvalle/controls/SettingsDescribedSlider.h"

namespace corvalle {

SettingsDescribedSlider::SettingsDescribedSlider(const QString& title, const QString& description,
                                                 std::shared_ptr<ValueBinding<double>> value, SliderRange range,
                                                 double step, const QString& format, QWidget* parent)
    : SettingsSliderCard({.title = title,
                          .description = description,
                          .alwaysShowsDescription = true,
                          .range = range,
                          .step = step,
                          .format = format},
                         std::move(value), parent) {}

}  // namespace corvalle
