#pragma once

#include "Platform/calendar/CalendarStore.h"

#include <QDateTime>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <vector>

namespace platform {
class Platform;
}

namespace varomint {

class CalendarEventStore;
class TodayEventsFeed;

// The daily agenda widget's tile: how many of today's events are still ahead and, in an
// elongated slot, the next of them with their start times, "Now" on the running one and the
// finished ones dimmed. It owns its own store, filled while it is shown; it has no gestures of
// its own (the stack opens the panel and the calendar application). [main]
class DailyAgendaWidgetContent : public QWidget {
    Q_OBJECT

public:
    enum class Layout { compact, wide, tall };

    static constexpr double kElongationRatio = 1.5;
    static constexpr double kLongRatio = 2.5;
    static constexpr double kEndedOpacity = 0.45;
    static constexpr double kDividerHeightRatio = 0.52;

    DailyAgendaWidgetContent(QSizeF size, bool isVertical, platform::Platform& platform, QWidget* parent = nullptr);
    ~DailyAgendaWidgetContent() override;

    // ---- Rules, against the moment `now`; a missing start or end is the distant past
    static Layout layoutFor(QSizeF size, bool isVertical);
    static int rowLimit(QSizeF size, bool isVertical);
    // The wide layout's header column: only in a long slot.
    static bool showsHeaderColumn(QSizeF size);
    static std::vector<platform::CalendarEvent> remainingEvents(const std::vector<platform::CalendarEvent>& today,
                                                                const QDateTime& now);
    // The next `limit` remaining events, or once fewer remain, the last `limit` of the day.
    static std::vector<platform::CalendarEvent> visibleEvents(const std::vector<platform::CalendarEvent>& today,
                                                              const QDateTime& now, int limit);
    static bool hasEnded(const platform::CalendarEvent& event, const QDateTime& now);
    static bool isInProgress(const platform::CalendarEvent& event, const QDateTime& now);
    // "All day", else the start time in the short time style.
    static QString timeText(const platform::CalendarEvent& event);
    // What a row shows as its time: "Now" while in progress, else timeText.
    static QString timeLabel(const platform::CalendarEvent& event, const QDateTime& now);

    // ---- State, computed against the clock now
    QSizeF size() const { return size_; }
    bool isVertical() const { return isVertical_; }
    Layout layout() const { return layoutFor(size_, isVertical_); }
    CalendarEventStore& eventStore() const;
    std::vector<platform::CalendarEvent> remainingEvents() const;
    std::vector<platform::CalendarEvent> visibleEvents() const;
    // The count under the header; empty when nothing remains.
    QString countText() const;
    // The compact layout's symbol when nothing remains: "exclamationmark.triangle" or "checkmark".
    QString compactSymbol() const;
    // The wide and tall layouts' empty state; empty while there are rows.
    QString emptyStateText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintCompact(QPainter& p, const QRectF& area) const;
    void paintWide(QPainter& p, const QRectF& area) const;
    void paintTall(QPainter& p, const QRectF& area) const;
    void paintEmptyState(QPainter& p, const QRectF& area) const;
    QDateTime now() const;

    const QSizeF size_;
    const bool isVertical_;
    platform::Platform& platform_;
    TodayEventsFeed* feed_;
};

}  // namespace varomint
