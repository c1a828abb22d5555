#pragma once

#include "Corvalle/controls/SettingsSliderCard.h"

namespace corvalle {

// A slider with title, description and an always shown value text; no reset.
class SettingsDescribedSlider : public SettingsSliderCard {
    Q_OBJECT

public:
    SettingsDescribedSlider(const QString& title, const QString& description, std::shared_ptr<ValueBinding<double>> value,
                            SliderRange range, double step, const QString& format, QWidget* parent = nullptr);
};

}  // namespace corvalle
