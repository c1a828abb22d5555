#pragma once

#include "Corvalle/controls/SettingsLabeledContent.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QString>

class QSlider;

namespace corvalle {
class SettingsSecondaryButton;
class SliderValueText;
}  // namespace corvalle

namespace varomint {

// A percent offset of a panel from its default position: the value as whole percent with a
// "Reset" to the key's registered default beside it, and a slider from −80 to 80 under them.
// "Reset" is disabled while the key holds its default. [main]
class OffsetPercentRow : public corvalle::SettingsLabeledContent {
    Q_OBJECT

public:
    static constexpr int kLimit = 80;

    OffsetPercentRow(const QString& title, const QString& description, const SettingsKey<double>& key,
                     QWidget* parent = nullptr);

    QSlider* slider() const { return slider_; }
    corvalle::SliderValueText* valueText() const { return valueText_; }
    corvalle::SettingsSecondaryButton* resetButton() const { return reset_; }

private:
    void present(double value);

    const SettingsKey<double>& key_;
    QSlider* slider_;
    corvalle::SliderValueText* valueText_;
    corvalle::SettingsSecondaryButton* reset_;
};

// The offset as whole percent, halves rounded away from zero: 12.5 is "13%", −12.5 is "−13%".
QString offsetPercentText(double percent);

}  // namespace varomint
