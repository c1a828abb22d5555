#include "VaroMint_Pro/calendar/panel/CalendarMonthGrid.h"

namespace varomint {

int CalendarMonthGrid::leadingBlanks(const QDate& first, Qt::DayOfWeek firstWeekday) {
    return (first.dayOfWeek() - int(firstWeekday) + kColumns) % kColumns;
}

std::vector<std::optional<QDate>> CalendarMonthGrid::monthDays(const QDate& anyDay, Qt::DayOfWeek firstWeekday) {
    const QDate first(anyDay.year(), anyDay.month(), 1);
    if (!anyDay.isValid() || !first.isValid()) return {};
    const int days = first.daysInMonth();
    std::vector<std::optional<QDate>> cells(std::size_t(leadingBlanks(first, firstWeekday)));
    cells.reserve(cells.size() + std::size_t(days) + kColumns);
    for (int n = 1; n <= days; ++n) {
        const QDate day = first.addDays(n - 1);
        cells.push_back(day.isValid() ? std::optional(day) : std::nullopt);
    }
    while (cells.size() % kColumns != 0) cells.emplace_back();
    return cells;
}

QStringList CalendarMonthGrid::weekdaySymbols(const QLocale& locale, Qt::DayOfWeek firstWeekday) {
    QStringList symbols;
    for (int i = 0; i < kColumns; ++i) {
        const int day = (int(firstWeekday) - 1 + i) % kColumns + 1;
        symbols.append(locale.standaloneDayName(day, QLocale::NarrowFormat));
    }
    return symbols;
}

}  // namespace varomint
