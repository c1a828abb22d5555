#pragma once

#include "Corvalle/controls/SettingsLabeledContent.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QString>

#include <optional>

class QSlider;

namespace corvalle {
class SliderValueText;
class SettingsTitleBlock;
}  // namespace corvalle

namespace varomint {

// A whole-number setting on a slider with step 1 under its title, optionally with its value as
// digits before the slider. The slider clamps to its range, so the key only ever receives
// values inside it. [main]
class WholeNumberSliderRow : public corvalle::SettingsLabeledContent {
    Q_OBJECT

public:
    struct Range {
        int minimum;
        int maximum;
    };

    WholeNumberSliderRow(const QString& title, const QString& description, const SettingsKey<qint64>& key, Range range,
                         bool showsValue, QWidget* parent = nullptr);

    QSlider* slider() const { return slider_; }
    // Null unless the value is shown.
    corvalle::SliderValueText* valueText() const { return valueText_; }
    corvalle::SettingsTitleBlock* titleBlock() const { return titles_; }

    void setTitle(const QString& title);
    void setDescription(const QString& description);

private:
    void present(qint64 value);

    QSlider* slider_;
    corvalle::SliderValueText* valueText_ = nullptr;
    corvalle::SettingsTitleBlock* titles_ = nullptr;
};

// A whole number as the settings show it ("%lld").
QString wholeNumberText(qint64 value);

}  // namespace varomint
