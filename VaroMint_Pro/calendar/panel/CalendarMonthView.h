#pragma once

#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/Binding.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QGridLayout;
namespace varomint {

class CalendarDayCell;
class CalendarEventStore;
class NumericTextLabel;

// The month calendar of the calendar panel: the month's name between buttons to the previous
// and next month, the weekday initials and the grid of days, where today, the selected day and
// the days with events are marked. It owns no data: the owner holds both dates and the store,
// fetches on a month change and calls refresh() after changing a date itself. [main]
class CalendarMonthView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBlankCellHeight = 30;

    CalendarMonthView(Binding<QDateTime> selectedDate, Binding<QDateTime> displayedMonth,
                      const CalendarEventStore& eventStore, std::function<void(const QDateTime&)> onOpenDate,
                      QWidget* parent = nullptr);

    // A tap on a day: a second one on the selected day opens it, any other selects it.
    void tapDay(const QDate& day);
    // Moves the displayed month by whole calendar months; the selection stays.
    void changeMonth(int months);
    // Redraws from the bindings and the store.
    void refresh();

    // ---- What is drawn, for the tests
    QString title() const;
    QStringList weekdaySymbols() const;
    const std::vector<std::optional<QDate>>& monthDays() const { return days_; }
    CalendarDayCell* cell(const QDate& day) const;
    QWidget* previousButton() const { return previous_; }
    QWidget* nextButton() const { return next_; }
    const NumericTextLabel* titleLabel() const { return title_; }
    // The day grid's opacity while a new month fades in.
    double gridOpacity() const { return gridOpacity_; }

private:
    void rebuildGrid();
    void updateCells();
    void fadeInGrid();

    Binding<QDateTime> selectedDate_;
    Binding<QDateTime> displayedMonth_;
    QPointer<const CalendarEventStore> eventStore_;
    std::function<void(const QDateTime&)> onOpenDate_;

    QWidget* previous_ = nullptr;
    QWidget* next_ = nullptr;
    NumericTextLabel* title_ = nullptr;
    QGridLayout* weekdays_ = nullptr;
    QWidget* gridBox_ = nullptr;
    QGridLayout* grid_ = nullptr;
    // The new month's days fade in.
    Animation monthAnimation_;
    double gridOpacity_ = 1;
    std::vector<std::optional<QDate>> days_;
    std::vector<QWidget*> cells_;
    Qt::DayOfWeek shownFirstWeekday_ = Qt::Sunday;
    QDate shownMonth_;
};

}  // namespace varomint
