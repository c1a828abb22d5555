#include "VaroMint_Pro/calendar/rows/CalendarEventRow.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/calendar/CalendarDateText.h"
#include "VaroMint_Pro/calendar/CalendarEventTimes.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QVBoxLayout>

namespace varomint {
namespace {

constexpr int kSpacing = 8;
constexpr int kVerticalPadding = 4;
constexpr int kHorizontalPadding = 8;
constexpr int kLineSpacing = 1;
constexpr double kBarCornerRadius = 2;


QString shortTime(const QDateTime& moment) { return CalendarDateText::shortTime(moment, QLocale()); }

void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

CalendarEventRow::CalendarEventRow(platform::CalendarEvent event, bool showsRelativeState, platform::Clock& clock,
                                   QWidget* parent)
    : QWidget(parent), event_(std::move(event)), showsRelativeState_(showsRelativeState), clock_(clock) {
    setObjectName(QStringLiteral("calendarEventRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kHorizontalPadding, kVerticalPadding, kHorizontalPadding, kVerticalPadding);
    row->setSpacing(kSpacing);
    // The bar is painted into this room; a widget, so that the row's spacing follows it.
    auto* barRoom = new QWidget(this);
    barRoom->setFixedSize(kBarWidth, kBarHeight);
    row->addWidget(barRoom);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(kLineSpacing);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("calendarEventRowTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(systemFont(SystemTextStyle::caption1, QFont::Medium));
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    time_ = new QLabel(this);
    time_->setObjectName(QStringLiteral("calendarEventRowTime"));
    time_->setTextFormat(Qt::PlainText);
    time_->setWordWrap(true);
    lines->addWidget(title_);
    lines->addWidget(time_);
    row->addLayout(lines, 1);
    refresh();
}

bool CalendarEventRow::isHappeningNow(const platform::CalendarEvent& event, bool showsRelativeState,
                                      const QDateTime& now) {
    return showsRelativeState && !event.allDay && startOf(event) <= now && endOf(event) > now;
}

bool CalendarEventRow::isOver(const platform::CalendarEvent& event, bool showsRelativeState, const QDateTime& now) {
    return showsRelativeState && !event.allDay && endOf(event) <= now;
}

QString CalendarEventRow::timeRangeText(const platform::CalendarEvent& event) {
    return shortTime(startOf(event)) + QStringLiteral(" \u2013 ") + shortTime(endOf(event));
}

QString CalendarEventRow::timeLineText(const platform::CalendarEvent& event, bool showsRelativeState,
                                       const QDateTime& now) {
    if (event.allDay)
        return platform::Platform::current().localizer().localized(QStringLiteral("All Day"),
                                                                   QStringLiteral("All-day event label"));
    if (isHappeningNow(event, showsRelativeState, now))
        return safeLocalizedFormat(QStringLiteral("Now \u00b7 until %@"), {shortTime(endOf(event))});
    return timeRangeText(event);
}

QColor CalendarEventRow::barColor(const platform::CalendarEvent& event) {
    if (event.calendarColor && event.calendarColor->isValid()) return *event.calendarColor;
    return QApplication::palette().color(QPalette::Highlight);
}

void CalendarEventRow::refresh() {
    const QDateTime now = clock_.now();
    happeningNow_ = isHappeningNow(event_, showsRelativeState_, now);
    over_ = isOver(event_, showsRelativeState_, now);

    elideTitle();

    time_->setText(timeLineText(event_, showsRelativeState_, now));
    const ColorScheme scheme = systemColorScheme();
    setTextColor(title_, primaryColor(scheme));
    time_->setFont(systemFont(SystemTextStyle::caption2, happeningNow_ ? QFont::DemiBold : QFont::Normal));
    setTextColor(time_, happeningNow_ ? resolvedAccentColor() : secondaryColor(scheme));

    if (over_) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(effect);
        }
        effect->setOpacity(kDimmedOpacity);
    } else if (graphicsEffect()) {
        setGraphicsEffect(nullptr);
    }
    update();
}

void CalendarEventRow::elideTitle() {
    // One line: a long title ends in an ellipsis at whatever width the row gets.
    const QString full = event_.title.value_or(QString());
    const int width = title_->width() > 0 ? title_->width() : QWIDGETSIZE_MAX;
    title_->setText(title_->fontMetrics().elidedText(full, Qt::ElideRight, width));
}

void CalendarEventRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    elideTitle();
}

void CalendarEventRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void CalendarEventRow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(kHorizontalPadding, (height() - kBarHeight) / 2.0, kBarWidth, kBarHeight);
    QPainterPath path;
    path.addRoundedRect(bar, kBarCornerRadius, kBarCornerRadius);
    p.fillPath(path, barColor(event_));
}

}  // namespace varomint
