#pragma once

#include <QtGlobal>

namespace varomint {

// The size of an app group's fan-out: its members in a grid of at most 8 columns, square from
// 9 members on, under the hover title; beyond 6 rows the grid scrolls.
struct AppGroupFanOutLayout {
    static constexpr int kMaxColumns = 8;
    static constexpr int kMaxVisibleRows = 6;
    static constexpr double kContentInset = 4.0;
    static constexpr double kPanelAllowance = 16;
    static constexpr double kSmallestMaxWidth = 360;
    static constexpr double kNonAppIconCap = 40;

    int columns = 1;
    int rows = 0;
    int visibleRows = 0;
    double gridWidth = 0;
    double panelWidth = 0;
    double panelMaxWidth = 0;
    double titleSpacing = 0;  // between the hover title and the grid

    bool scrolls() const { return rows > visibleRows; }

    // For `members` cells of `cellSize` ("fanOutIconSize") `spacing` ("iconSpacing") apart.
    static AppGroupFanOutLayout of(qsizetype members, double cellSize, double spacing);
    // Application members fill their cell; folders, files and links stay at most 40.
    static double memberIconSize(bool isApplication, double cellSize);
};

}  // namespace varomint
