#include "VaroMint_Pro/calendar/panel/CalendarPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/calendar/CalendarDateText.h"
#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/calendar/app/PreferredCalendarApp.h"
#include "VaroMint_Pro/calendar/panel/CalendarMonthView.h"
#include "VaroMint_Pro/calendar/rows/CalendarAccessDeniedRow.h"
#include "VaroMint_Pro/calendar/rows/CalendarEventRow.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <QVBoxLayout>

namespace varomint {

namespace {

PanelSpacingMetrics spacingMetrics() { return {Defaults::standard().get(SettingsKeys::panelSpacing())}; }

std::unique_ptr<QWidget> padded(QWidget* content, int padding) {
    auto box = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(box.get());
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->addWidget(content);
    return box;
}

}  // namespace

CalendarPanel::CalendarPanel(std::function<void()> onDismiss, QWidget* parent,
                             std::function<void(const QDateTime&)> openDay)
    : PanelLayout(kWidth, kMaxWidth, spacingMetrics(), parent),
      onDismiss_(std::move(onDismiss)),
      openDay_(openDay ? std::move(openDay)
                       : std::function<void(const QDateTime&)>([](const QDateTime& d) { openPreferredCalendarApp(d); })) {
    setObjectName(QStringLiteral("calendarPanel"));
    platform::Platform& platform = platform::Platform::current();
    selectedDate_ = platform.clock().now().toLocalTime();
    displayedMonth_ = selectedDate_;
    eventStore_ = new CalendarEventStore(platform.calendarStore(), platform.clock(), this);

    auto* month = new CalendarMonthView(
        {.get = [this] { return selectedDate_; },
         .set = [this](const QDateTime& date) {
             selectedDate_ = date;
             updateSection();
         }},
        {.get = [this] { return displayedMonth_; }, .set = [this](const QDateTime& shown) { setDisplayedMonth(shown); }},
        *eventStore_, [this](const QDateTime& date) { openDate(date); });
    monthView_ = month;
    addWidget(std::make_unique<PanelSection>(std::nullopt, false, false, std::nullopt, spacingMetrics(),
                                             padded(month, kMonthPadding)));
    connect(eventStore_, &CalendarEventStore::monthEventsChanged, this, &CalendarPanel::updateSection);
    connect(eventStore_, &CalendarEventStore::accessDeniedChanged, this, &CalendarPanel::updateSection);
}

CalendarPanel::~CalendarPanel() { loading_.cancel(); }

QString CalendarPanel::selectedDateTitle() const {
    return CalendarDateText::weekdayMonthDay(selectedDate_.toLocalTime().date(), QLocale(), true);
}

void CalendarPanel::openDate(const QDateTime& date) {
    // Closing may take this panel with it.
    const std::function<void()> dismiss = onDismiss_;
    const std::function<void(const QDateTime&)> open = openDay_;
    if (dismiss) dismiss();
    if (open) open(date);
}

void CalendarPanel::showEvent(QShowEvent* event) {
    PanelLayout::showEvent(event);
    if (loading_.isValid() && !loading_.isDone()) return;
    loading_ = platform::spawn(platform::Platform::current().executor().main(), load(QPointer(this)));
}

platform::Task<void> CalendarPanel::load(QPointer<CalendarPanel> panel) {
    if (!panel) co_return;
    co_await panel->eventStore_->requestAccess();
    if (!panel) co_return;
    panel->eventStore_->fetchMonthEvents(panel->displayedMonth_);
}

void CalendarPanel::setDisplayedMonth(const QDateTime& month) {
    if (month == displayedMonth_) return;
    displayedMonth_ = month;
    eventStore_->fetchMonthEvents(displayedMonth_);
}

void CalendarPanel::updateSection() {
    std::vector<platform::CalendarEvent> events = eventStore_->eventsOn(selectedDate_);
    const Section wanted = !events.empty() ? Section::events : eventStore_->accessDenied() ? Section::access : Section::none;
    const QDate day = selectedDate_.toLocalTime().date();
    if (wanted == section_ && events == shownEvents_ && day == shownDay_) return;
    delete sectionView_;
    sectionView_ = nullptr;
    section_ = wanted;
    shownEvents_ = events;
    shownDay_ = day;
    const PanelSpacingMetrics metrics = spacingMetrics();
    if (wanted == Section::events) {
        auto rows = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(rows.get());
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        platform::Clock& clock = platform::Platform::current().clock();
        for (platform::CalendarEvent& event : events)
            column->addWidget(new CalendarEventRow(std::move(event), false, clock));
        auto section = std::make_unique<PanelSection>(selectedDateTitle(), false, false, std::nullopt, metrics,
                                                      std::move(rows));
        sectionView_ = section.get();
        addWidget(std::move(section));
    } else if (wanted == Section::access) {
        auto row = std::make_unique<CalendarAccessDeniedRow>(platform::Platform::current());
        auto section = std::make_unique<PanelSection>(std::nullopt, false, false, std::nullopt, metrics, std::move(row));
        sectionView_ = section.get();
        addWidget(std::move(section));
    }
    if (sectionView_ && isVisible()) sectionView_->show();
}

}  // namespace varomint
