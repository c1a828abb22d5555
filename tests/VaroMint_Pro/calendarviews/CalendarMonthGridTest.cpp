#include "VaroMint_Pro/calendar/panel/CalendarMonthGrid.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

TEST(CalendarMonthGridTest, TheGridStartsUnderTheFirstDaysWeekdayAndFillsWholeWeeks) {
    const struct {
        const char* name;
        QDate month;
        Qt::DayOfWeek firstWeekday;
        int blanks;
        int rows;
    } cases[] = {
        {"28-day February on a Sunday, weeks from Sunday", QDate(2026, 2, 10), Qt::Sunday, 0, 4},
        {"the same February, weeks from Monday", QDate(2026, 2, 28), Qt::Monday, 6, 5},
        {"31-day month on a Saturday, weeks from Sunday", QDate(2026, 8, 31), Qt::Sunday, 6, 6},
        {"the same month, weeks from Saturday", QDate(2026, 8, 1), Qt::Saturday, 0, 5},
        {"30-day month on a Wednesday, weeks from Sunday", QDate(2026, 4, 15), Qt::Sunday, 3, 5},
        {"the same month, weeks from Monday", QDate(2026, 4, 15), Qt::Monday, 2, 5},
        {"leap February on a Tuesday, weeks from Monday", QDate(2028, 2, 29), Qt::Monday, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cells = CalendarMonthGrid::monthDays(c.month, c.firstWeekday);
        ASSERT_EQ(cells.size(), std::size_t(c.rows * 7));
        for (int i = 0; i < c.blanks; ++i) EXPECT_FALSE(cells[std::size_t(i)]) << i;
        const QDate first(c.month.year(), c.month.month(), 1);
        // Every day of the month once, in order, and nothing of the months around it.
        for (int n = 0; n < first.daysInMonth(); ++n) EXPECT_EQ(cells[std::size_t(c.blanks + n)], first.addDays(n));
        for (std::size_t i = std::size_t(c.blanks + first.daysInMonth()); i < cells.size(); ++i) EXPECT_FALSE(cells[i]);
        EXPECT_EQ(cells[std::size_t(c.blanks)]->dayOfWeek(), (int(c.firstWeekday) - 1 + c.blanks) % 7 + 1);
    }
}

TEST(CalendarMonthGridTest, AnInvalidDateGivesNoGrid) {
    EXPECT_TRUE(CalendarMonthGrid::monthDays(QDate(), Qt::Sunday).empty());
}

TEST(CalendarMonthGridTest, WeekdaySymbolsStartWithTheLocalesFirstWeekday) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(CalendarMonthGrid::weekdaySymbols(english, Qt::Sunday),
              QStringList({"S", "M", "T", "W", "T", "F", "S"}));
    EXPECT_EQ(CalendarMonthGrid::weekdaySymbols(english, Qt::Monday),
              QStringList({"M", "T", "W", "T", "F", "S", "S"}));
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(german.firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(CalendarMonthGrid::weekdaySymbols(german, german.firstDayOfWeek()),
              QStringList({"M", "D", "M", "D", "F", "S", "S"}));
}

}  // namespace
}  // namespace varomint
