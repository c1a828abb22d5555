#include "Corvalle/controls/SettingsSliderCard.h"

#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SliderResetButton.h"
#include "Corvalle/controls/SliderValueText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace corvalle {

SettingsSliderCard::SettingsSliderCard(SliderCardOptions options, std::shared_ptr<ValueBinding<double>> value,
                                       QWidget* parent)
    : SettingsStyledCard({}, parent), options_(std::move(options)), value_(std::move(value)),
      slider_(new QSlider(Qt::Horizontal, this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    const double current = value_->value();
    const QString text = formatSliderValue(options_.format, current);
    if (options_.valueAfterTitle) {
        header->setSpacing(4);
        header->addWidget(new SettingsTitleBlock(options_.title, {}, this));
        if (options_.showValue) {
            auto* divider = new QFrame(this);
            divider->setFrameShape(QFrame::VLine);
            divider->setFixedHeight(16);
            header->addWidget(divider);
            valueText_ = new SliderValueText(text, settingsFont(SettingsFont::body, font()), this);
            header->addWidget(valueText_);
        }
        header->addStretch(1);
    } else {
        const bool describe = options_.alwaysShowsDescription || !options_.description.isEmpty();
        header->addWidget(new SettingsTitleBlock(options_.title, describe ? std::optional(options_.description) : std::nullopt, this), 1);
        if (options_.showValue) {
            valueText_ = new SliderValueText(text, settingsFont(SettingsFont::title3, font()), this);
            header->addWidget(valueText_);
        }
    }
    if (options_.defaultValue) {
        reset_ = new SliderResetButton(sliderCanReset(current, *options_.defaultValue), [this] { resetToDefault(); }, this);
        header->addWidget(reset_, 0, Qt::AlignVCenter);
    }
    stack->addLayout(header);
    stack->addWidget(slider_);

    slider_->setRange(0, sliderStepCount(options_.range, options_.step));
    connect(slider_, &QSlider::valueChanged, this, [this](int position) {
        value_->setValue(sliderValueAt(position, options_.range, options_.step));
    });
    shown_.jumpTo(current);
    shown_.setChanged([this] { placeThumb(shown_.value()); });
    present(current);
    value_->follow([this](const double& v) { changed(v); });
}

void SettingsSliderCard::placeThumb(double value) {
    // Under the user's hand the thumb follows the pointer; echoes of earlier moves wait.
    if (slider_->isSliderDown()) return;
    const QSignalBlocker quiet(slider_);
    slider_->setValue(sliderPosition(value, options_.range, options_.step));
}

void SettingsSliderCard::present(double value) {
    placeThumb(shown_.value());
    if (valueText_) valueText_->setValueText(formatSliderValue(options_.format, value));
    if (reset_) reset_->setCanReset(sliderCanReset(value, *options_.defaultValue));
}

void SettingsSliderCard::resetToDefault() {
    // The value is the default at once and its digits roll; the thumb follows on the spring.
    const double from = shown_.value();
    value_->setValue(*options_.defaultValue);
    if (!isVisible() || value_->value() != *options_.defaultValue) return;
    shown_.restartFrom(from);
    shown_.animateTo(*options_.defaultValue, kStateSpring);
    placeThumb(from);
}

void SettingsSliderCard::changed(double value) {
    shown_.jumpTo(value);
    present(value);
    if (!options_.preventZero) return;
    if (const auto replacement = neverZeroReplacement(value, options_.range, options_.step)) value_->setValue(*replacement);
}

}  // namespace corvalle
