#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"

#include <QDate>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <chrono>
#include <memory>

namespace platform {
class CalendarDatabase;
}

namespace varomint {

class CalendarEventStore;

// The calendar widget's tile in a widget stack: today's date and the next upcoming events of
// the user's calendars, as a compact date tile, a wide row (horizontal dock) or a tall column
// (vertical dock). It fetches while shown: at once, every 300 s and whenever a calendar
// changes. Presses go on to the stack. [main]
class CalendarWidgetContent : public QWidget {
    Q_OBJECT

public:
    enum class Layout { compact, wide, tall };

    static constexpr double kElongationRatio = 1.5;
    static constexpr double kLongRatio = 2.5;
    static constexpr std::chrono::seconds kRefreshInterval{300};

    CalendarWidgetContent(QSizeF size, bool isVertical, QWidget* parent = nullptr);
    ~CalendarWidgetContent() override;

    // Strictly longer than the ratio along the dock's axis.
    static Layout layoutFor(QSizeF size, bool isVertical);
    static bool isLong(QSizeF size, bool isVertical);

    Layout layout() const { return layoutFor(size_, isVertical_); }
    const CalendarEventStore& eventStore() const { return *eventStore_; }
    // Every text the tile shows now, top to bottom or left to right.
    QStringList texts() const;
    // Whether the compact layout's dot shows (it keeps its place when it does not).
    bool showsEventDot() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static platform::Task<void> refreshLoop(QPointer<CalendarWidgetContent> tile);
    void rebuild();
    QWidget* dateHeader(QWidget* parent, bool keepsIdealSize) const;
    QWidget* compactLayout();
    QWidget* wideLayout();
    QWidget* tallLayout();
    QWidget* secondEventRow(QWidget* parent) const;

    const QSizeF size_;
    const bool isVertical_;
    CalendarEventStore* eventStore_;
    // Any calendar's change, whichever database the store reads.
    std::unique_ptr<platform::CalendarDatabase> changes_;
    platform::Subscription changed_;
    platform::TaskHandle<void> refresh_;
    QDate shownDay_;  // the date the header shows
    QWidget* body_ = nullptr;
    QWidget* dot_ = nullptr;
};

}  // namespace varomint
