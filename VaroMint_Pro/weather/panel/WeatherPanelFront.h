#pragma once

#include <QWidget>

namespace varomint {

class WeatherPanel;

// The front layer of the weather panel, over its sky: the header with the place, temperatures
// and condition, the hourly grid and, in the default mode, the daily list. Drawn from the
// panel's state as plain text; the pointer goes through to the panel. [main]
class WeatherPanelFront : public QWidget {
    Q_OBJECT

public:
    static constexpr double kHeaderPadding = 12;
    static constexpr double kAreaPadding = 8;
    static constexpr double kColumnSpacing = 4;
    static constexpr double kRowSpacing = 8;
    static constexpr double kCellPadding = 6;
    static constexpr double kCellSpacing = 4;
    static constexpr double kDayRowVerticalPadding = 6;
    static constexpr double kDayRowHorizontalPadding = 4;
    static constexpr double kDayLabelWidth = 80;
    static constexpr double kDaySymbolWidth = 24;

    explicit WeatherPanelFront(WeatherPanel& panel);

    // The card's whole height for the panel's state.
    static double heightFor(const WeatherPanel& panel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WeatherPanel& panel_;
};

}  // namespace varomint
