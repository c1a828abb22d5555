#pragma once

#include "VaroMint_Pro/systemwidgets/battery/BatteryReading.h"

#include <QImage>
#include <QWidget>

namespace varomint {

// The battery symbol filled to the level and coloured by it, the level in figures over it and,
// while charging, a bolt at its end that cuts a gap out of the battery beneath. `side` is the
// symbol's width in points. [main]
class BatteryIcon : public QWidget {
    Q_OBJECT

public:
    BatteryIcon(const BatteryReading& reading, double side, QWidget* parent = nullptr);

    const BatteryReading& reading() const { return reading_; }
    // The level as drawn over the symbol.
    QString levelText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage drawn(double scale) const;

    const BatteryReading reading_;
    const double side_;
    QImage drawn_;
};

}  // namespace varomint
