#pragma once

#include "Platform/calendar/CalendarStore.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/panels/PanelSection.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <vector>

namespace varomint {

class CalendarEventStore;
class CalendarMonthView;

// The panel of the calendar and clock widgets: the month view and, under it, the selected
// day's events, or the way to the privacy settings when there are none and access is refused.
// It starts on today with a store of its own, asks for access when shown and fetches the shown
// month whenever it changes; a second tap on the selected day closes it and opens that day in
// the preferred calendar application. [main]
class CalendarPanel : public PanelLayout {
    Q_OBJECT

public:
    static constexpr double kWidth = 280;
    static constexpr double kMaxWidth = 360;
    static constexpr int kMonthPadding = 8;

    // `openDay` stands in for the preferred calendar application in tests.
    explicit CalendarPanel(std::function<void()> onDismiss, QWidget* parent = nullptr,
                           std::function<void(const QDateTime&)> openDay = {});
    ~CalendarPanel() override;

    const QDateTime& selectedDate() const { return selectedDate_; }
    const QDateTime& displayedMonth() const { return displayedMonth_; }
    const CalendarEventStore& eventStore() const { return *eventStore_; }
    CalendarMonthView* monthView() const { return monthView_; }
    // The events section's header ("Tuesday, Dec 15"), shown in upper case.
    QString selectedDateTitle() const;

    enum class Section { none, events, access };
    Section section() const { return section_; }
    QWidget* sectionView() const { return sectionView_; }

    // Closes the panel, then opens `date` in the preferred calendar application.
    void openDate(const QDateTime& date);

protected:
    void showEvent(QShowEvent* event) override;

private:
    static platform::Task<void> load(QPointer<CalendarPanel> panel);
    void setDisplayedMonth(const QDateTime& month);
    void updateSection();

    const std::function<void()> onDismiss_;
    const std::function<void(const QDateTime&)> openDay_;
    QDateTime selectedDate_;
    QDateTime displayedMonth_;
    CalendarEventStore* eventStore_;
    CalendarMonthView* monthView_ = nullptr;
    QWidget* sectionView_ = nullptr;
    Section section_ = Section::none;
    // What the section shows, so that an unchanged day is not rebuilt.
    std::vector<platform::CalendarEvent> shownEvents_;
    QDate shownDay_;
    platform::TaskHandle<void> loading_;
};

}  // namespace varomint
