#pragma once

#include "Platform/calendar/CalendarStore.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QWidget>

class QLabel;

namespace platform {
class Clock;
}

namespace varomint {

// One calendar event as a compact row: a bar in its calendar's colour, the title and one line of
// time. With `showsRelativeState` the row marks the event running now and dims one that is
// over. It reads the clock only when it is refreshed (on creation, on showing and when its owner
// redraws it) and schedules nothing. [main]
class CalendarEventRow : public QWidget {
    Q_OBJECT

public:
    static constexpr double kDimmedOpacity = 0.45;
    static constexpr int kBarWidth = 4;
    static constexpr int kBarHeight = 28;

    CalendarEventRow(platform::CalendarEvent event, bool showsRelativeState, platform::Clock& clock,
                     QWidget* parent = nullptr);

    const platform::CalendarEvent& event() const { return event_; }
    bool showsRelativeState() const { return showsRelativeState_; }

    // ---- Rules, against the moment `now`; a missing start or end is the distant past
    static bool isHappeningNow(const platform::CalendarEvent& event, bool showsRelativeState, const QDateTime& now);
    static bool isOver(const platform::CalendarEvent& event, bool showsRelativeState, const QDateTime& now);
    // "9:00 AM – 10:30 AM" in the current locale's short time style.
    static QString timeRangeText(const platform::CalendarEvent& event);
    // "All Day", "Now · until <end>" or the time range.
    static QString timeLineText(const platform::CalendarEvent& event, bool showsRelativeState, const QDateTime& now);
    // The calendar's colour, else the system's control accent colour.
    static QColor barColor(const platform::CalendarEvent& event);

    // ---- State as last refreshed
    bool isHappeningNow() const { return happeningNow_; }
    bool isOver() const { return over_; }
    QString timeRangeText() const { return timeRangeText(event_); }
    double rowOpacity() const { return over_ ? kDimmedOpacity : 1.0; }
    QLabel* titleLabel() const { return title_; }
    QLabel* timeLabel() const { return time_; }

    // Reads the clock and the accent colour again.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void elideTitle();

    const platform::CalendarEvent event_;
    const bool showsRelativeState_;
    platform::Clock& clock_;
    QLabel* title_ = nullptr;
    QLabel* time_ = nullptr;
    bool happeningNow_ = false;
    bool over_ = false;
};

}  // namespace varomint
