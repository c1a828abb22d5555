#pragma once

#include "Corvalle/controls/SettingsMotion.h"
#include "Corvalle/controls/SettingsTintedLabel.h"

#include <QList>

namespace corvalle {

// Which characters of `to` roll in when a value's text changes from `from`: counted from the
// trailing end, a character rolls unless the same one stood in the same place.
QList<bool> rollingCharacters(const QString& from, const QString& to);

// A slider's formatted value, in the secondary text colour, wide enough for any digits so that
// it does not jitter while the value moves. Changed digits roll up into place. [main]
class SliderValueText : public SettingsTintedLabel {
    Q_OBJECT

public:
    SliderValueText(const QString& text, const QFont& font, QWidget* parent = nullptr);

    void setValueText(const QString& text);
    // 0 as a change begins, 1 once the new digits stand in place.
    double rollProgress() const { return roll_.value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString previous_;
    SettingsMotion roll_{1};
};

}  // namespace corvalle
