#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SliderRules.h"
#include "Corvalle/controls/ValueBinding.h"

#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QSlider;

namespace corvalle {

class SliderResetButton;
class SliderValueText;

// What a slider card shows and which rules it follows.
struct SliderCardOptions {
    QString title;
    QString description;  // empty: none, unless always shown
    bool alwaysShowsDescription = false;
    SliderRange range;
    double step = 1;
    QString format = QStringLiteral("%.0f");
    bool showValue = true;
    // The value text right after the title in the body font, else at the trailing edge, larger.
    bool valueAfterTitle = false;
    bool preventZero = false;
    std::optional<double> defaultValue;
};

// A slider over a number on a settings card: the header with its title, value text and reset
// button, the slider under it. Every move writes the bound value at once; changes made
// elsewhere move the thumb. [main]
class SettingsSliderCard : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsSliderCard(SliderCardOptions options, std::shared_ptr<ValueBinding<double>> value, QWidget* parent = nullptr);

    double value() const { return value_->value(); }
    double thumbValue() const { return shown_.value(); }
    QSlider* slider() const { return slider_; }
    // Null when not shown.
    SliderValueText* valueText() const { return valueText_; }
    SliderResetButton* resetButton() const { return reset_; }
    const SliderCardOptions& options() const { return options_; }

private:
    void present(double value);
    void placeThumb(double value);
    void changed(double value);
    void resetToDefault();

    SliderCardOptions options_;
    std::shared_ptr<ValueBinding<double>> value_;
    QSlider* slider_;
    SliderValueText* valueText_ = nullptr;
    SliderResetButton* reset_ = nullptr;
    // Where the thumb stands: on its way to the default after a reset, else at the value.
    SettingsMotion shown_;
};

}  // namespace corvalle
