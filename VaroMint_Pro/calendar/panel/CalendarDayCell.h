#pragma once

#include "VaroMint_Pro/ui/Animation.h"

#include <QColor>
#include <QDate>
#include <QWidget>

#include <functional>

namespace varomint {

// One day of the month grid: its number on a circle (full accent when selected, pale accent
// for today) and a dot under it when the day has events and is not selected. The whole cell
// takes the tap. [main]
class CalendarDayCell : public QWidget {
    Q_OBJECT

public:
    static constexpr double kCircleSide = 24;
    static constexpr double kMarkSide = 4;
    static constexpr double kTodayCircleOpacity = 0.35;
    static constexpr double kMarkOpacity = 0.5;

    struct Marks {
        bool isSelected = false;
        bool isToday = false;
        bool hasEvents = false;
        bool operator==(const Marks&) const = default;
    };

    CalendarDayCell(QDate day, std::function<void(const QDate&)> onTap, QWidget* parent = nullptr);

    const QDate& day() const { return day_; }
    const Marks& marks() const { return marks_; }
    // Animated, the circle scales in from half its size and fades, and leaves the same way.
    void setMarks(Marks marks, bool animated = true);

    // The circle's colour (invalid when none), the number's colour and weight, and whether the
    // event dot shows.
    QColor circleColor() const;
    QColor numberColor() const;
    bool numberIsBold() const { return marks_.isToday; }
    bool showsEventMark() const { return marks_.hasEvents && !marks_.isSelected; }
    // How far the circle has grown in (1) or shrunk away (0).
    double circleProgress() const { return circleProgress_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QDate day_;
    const std::function<void(const QDate&)> onTap_;
    Marks marks_;
    // The circle shown, kept while it scales away.
    QColor drawnCircle_;
    double circleProgress_ = 0;
    Animation circleAnimation_;
};

}  // namespace varomint
