#include "VaroMint_Pro/calendar/agenda/DailyAgendaPanel.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/calendar/CalendarEventTimes.h"
#include "VaroMint_Pro/calendar/agenda/TodayEventsFeed.h"
#include "VaroMint_Pro/calendar/rows/CalendarAccessDeniedRow.h"
#include "VaroMint_Pro/calendar/rows/CalendarEventRow.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/PlainTextLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace varomint {
namespace {

using platform::CalendarEvent;

QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), QString::fromUtf8(comment));
}

PanelSpacingMetrics spacingMetrics() { return {Defaults::standard().get(SettingsKeys::panelSpacing())}; }

std::unique_ptr<PanelSection> section(std::unique_ptr<QWidget> content) {
    return std::make_unique<PanelSection>(std::nullopt, false, false, std::nullopt, spacingMetrics(), std::move(content));
}

}  // namespace

DailyAgendaPanel::DailyAgendaPanel(std::function<void()> onDismiss, platform::Platform& platform, QWidget* parent)
    : QWidget(parent),
      onDismiss_(std::move(onDismiss)),
      platform_(platform),
      feed_(new TodayEventsFeed(platform, false, this)) {
    setObjectName(QStringLiteral("dailyAgendaPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    layout_ = new PanelLayout(kWidth, kMaxWidth, spacingMetrics(), this);
    outer->addWidget(layout_);

    const ColorScheme scheme = systemColorScheme();
    auto header = std::make_unique<QWidget>();
    auto* row = new QHBoxLayout(header.get());
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(10);
    auto* badge = new QVBoxLayout;
    badge->setSpacing(-2);
    weekday_ =
        plainTextLabel({}, systemFont(SystemTextStyle::caption2, QFont::Bold), resolvedAccentColor(), header.get());
    day_ = plainTextLabel({}, systemFont(SystemTextStyle::title2, QFont::Bold), primaryColor(scheme), header.get());
    weekday_->setAlignment(Qt::AlignHCenter);
    day_->setAlignment(Qt::AlignHCenter);
    badge->addWidget(weekday_);
    badge->addWidget(day_);
    row->addLayout(badge);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    auto* title =
        plainTextLabel({}, systemFont(SystemTextStyle::subheadline, QFont::DemiBold), primaryColor(scheme), header.get());
    title->setText(localized("Today", "Daily agenda panel title"));
    summary_ = plainTextLabel({}, systemFont(SystemTextStyle::caption2), secondaryColor(scheme), header.get());
    titles->addWidget(title);
    titles->addWidget(summary_);
    row->addLayout(titles);
    row->addStretch(1);
    layout_->addWidget(section(std::move(header)));

    CalendarEventStore& store = feed_->store();
    connect(&store, &CalendarEventStore::todayEventsChanged, this, &DailyAgendaPanel::refresh);
    connect(&store, &CalendarEventStore::accessDeniedChanged, this, &DailyAgendaPanel::refresh);
    refresh();
}

DailyAgendaPanel::~DailyAgendaPanel() = default;

qsizetype DailyAgendaPanel::remainingCount(const std::vector<CalendarEvent>& today, const QDateTime& now) {
    return std::count_if(today.begin(), today.end(),
                         [&now](const CalendarEvent& e) { return e.allDay || endOf(e) > now; });
}

QString DailyAgendaPanel::summaryText(const std::vector<CalendarEvent>& today, bool accessDenied, const QDateTime& now) {
    const auto total = qint64(today.size());
    const qint64 remaining = remainingCount(today, now);
    if (total > 0 && remaining > 0)
        return safeLocalizedFormat(QStringLiteral("%lld of %lld events left"),
                                   {static_cast<long long>(remaining), static_cast<long long>(total)});
    if (total > 0) return localized("All done for today", "Daily agenda panel finished summary");
    if (accessDenied)
        return localized("Calendar access needed", "Daily agenda panel summary when calendar permission is denied");
    return localized("No events today", "Daily agenda panel empty summary");
}

CalendarEventStore& DailyAgendaPanel::eventStore() const { return feed_->store(); }

QString DailyAgendaPanel::summaryText() const {
    return summaryText(eventStore().todayEvents(), eventStore().accessDenied(), platform_.clock().now());
}

void DailyAgendaPanel::refresh() {
    const QDate today = platform_.clock().now().toLocalTime().date();
    weekday_->setText(QLocale().dayName(today.dayOfWeek(), QLocale::ShortFormat).toUpper());
    day_->setText(QLocale().toString(today.day()));
    summary_->setText(summaryText());
    rebuild();
}

void DailyAgendaPanel::rebuild() {
    if (second_) {
        second_->hide();
        second_->deleteLater();
    }
    second_ = nullptr;
    const std::vector<CalendarEvent>& today = eventStore().todayEvents();
    std::unique_ptr<QWidget> content;
    if (!today.empty()) {
        content = std::make_unique<QWidget>();
        auto* list = new QVBoxLayout(content.get());
        list->setContentsMargins(0, 0, 0, 0);
        list->setSpacing(0);
        for (const CalendarEvent& e : today) list->addWidget(new CalendarEventRow(e, true, platform_.clock(), content.get()));
    } else if (eventStore().accessDenied()) {
        content = std::make_unique<CalendarAccessDeniedRow>(platform_);
    }
    if (!content) return;
    std::unique_ptr<PanelSection> made = section(std::move(content));
    second_ = made.get();
    layout_->addWidget(std::move(made));
}

void DailyAgendaPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    feed_->start();
}

void DailyAgendaPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    feed_->stop();
}

}  // namespace varomint
