#pragma once

#include "Corvalle/controls/SettingsTintedLabel.h"

namespace corvalle {

// A slider's formatted value, in the secondary text colour, wide enough for any digits so that
// it does not jitter while the value moves. [main]
class SliderValueText : public SettingsTintedLabel {
    Q_OBJECT

public:
    SliderValueText(const QString& text, const QFont& font, QWidget* parent = nullptr);

    void setValueText(const QString& text);
};

}  // namespace corvalle
