#pragma once

#include "Platform/calendar/CalendarStore.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

namespace platform {
class Platform;
}

namespace varomint {

class CalendarEventStore;
class PanelLayout;
class TodayEventsFeed;

// The panel of a daily agenda tile: a date badge, "Today" with how many events are left, and
// every event of the day as a row that marks the running one and dims the finished ones; the
// access-denied row instead when calendar access is refused. It owns its own store, read when
// it is shown and on every calendar change; dismissal belongs to the host. [main]
class DailyAgendaPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidth = 280;
    static constexpr double kMaxWidth = 360;

    DailyAgendaPanel(std::function<void()> onDismiss, platform::Platform& platform, QWidget* parent = nullptr);
    ~DailyAgendaPanel() override;

    // ---- Rules, against the moment `now`; a missing end is the distant past
    static qsizetype remainingCount(const std::vector<platform::CalendarEvent>& today, const QDateTime& now);
    static QString summaryText(const std::vector<platform::CalendarEvent>& today, bool accessDenied,
                               const QDateTime& now);

    // ---- State
    CalendarEventStore& eventStore() const;
    const std::function<void()>& onDismiss() const { return onDismiss_; }
    QString summaryText() const;
    QLabel* weekdayLabel() const { return weekday_; }
    QLabel* dayLabel() const { return day_; }
    QLabel* summaryLabel() const { return summary_; }
    // The second section, or null when the day is empty and access is not refused.
    QWidget* secondSection() const { return second_; }

    // Recomputes the texts and the rows against the clock now.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();

    std::function<void()> onDismiss_;
    platform::Platform& platform_;
    TodayEventsFeed* feed_;
    PanelLayout* layout_ = nullptr;
    QLabel* weekday_ = nullptr;
    QLabel* day_ = nullptr;
    QLabel* summary_ = nullptr;
    QPointer<QWidget> second_;
};

}  // namespace varomint
