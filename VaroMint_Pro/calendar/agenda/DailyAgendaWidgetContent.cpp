#include "VaroMint_Pro/calendar/agenda/DailyAgendaWidgetContent.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/calendar/CalendarDateText.h"
#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/calendar/CalendarEventTimes.h"
#include "VaroMint_Pro/calendar/agenda/TodayEventsFeed.h"
#include "VaroMint_Pro/calendar/rows/CalendarEventRow.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {
namespace {

using platform::CalendarEvent;

constexpr double kMinimumScale = 0.7;
constexpr double kWidePadding = 12;
constexpr double kWideSpacing = 10;
constexpr double kTallPadding = 6;
constexpr double kRowSpacing = 3;


QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), QString::fromUtf8(comment));
}

QString todayHeader() { return localized("Today", "Daily agenda widget header").toUpper(); }

// The size of a font, whether it was given in points or in pixels.
double sizeOf(const QFont& font) { return font.pixelSize() > 0 ? double(font.pixelSize()) : font.pointSizeF(); }

QFont scaled(QFont font, double scale) {
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

// The font shrunk (down to 70 %) until `text` fits `width`.
QFont fitted(const QFont& font, const QString& text, double width) {
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural <= width || natural <= 0) return font;
    return scaled(font, std::max(kMinimumScale, width / natural));
}

// One line of plain text, elided at the tail when it still does not fit.
void drawLine(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
              Qt::Alignment alignment) {
    p.setFont(font);
    p.setPen(color);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    p.drawText(box, int(alignment | Qt::TextSingleLine), shown);
}

void drawSymbol(QPainter& p, const QString& name, QPointF centre, double side, const QColor& color) {
    const double scale = p.device() ? p.device()->devicePixelRatioF() : 1;
    const QImage image = platform::Platform::current().symbols().image(name, {.pointSize = side, .color = color, .scale = scale});
    p.drawImage(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), image);
}

void drawBar(QPainter& p, const QRectF& bar, double radius, const CalendarEvent& event) {
    QPainterPath path;
    path.addRoundedRect(bar, radius, radius);
    p.fillPath(path, CalendarEventRow::barColor(event));
}

}  // namespace

DailyAgendaWidgetContent::DailyAgendaWidgetContent(QSizeF size, bool isVertical, platform::Platform& platform,
                                                   QWidget* parent)
    : QWidget(parent),
      size_(size),
      isVertical_(isVertical),
      platform_(platform),
      feed_(new TodayEventsFeed(platform, true, this)) {
    setObjectName(QStringLiteral("dailyAgendaWidgetContent"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    CalendarEventStore& store = feed_->store();
    connect(&store, &CalendarEventStore::todayEventsChanged, this, qOverload<>(&QWidget::update));
    connect(&store, &CalendarEventStore::accessDeniedChanged, this, qOverload<>(&QWidget::update));
}

DailyAgendaWidgetContent::~DailyAgendaWidgetContent() = default;

DailyAgendaWidgetContent::Layout DailyAgendaWidgetContent::layoutFor(QSizeF size, bool isVertical) {
    if (isVertical && size.height() > kElongationRatio * size.width()) return Layout::tall;
    if (!isVertical && size.width() > kElongationRatio * size.height()) return Layout::wide;
    return Layout::compact;
}

int DailyAgendaWidgetContent::rowLimit(QSizeF size, bool isVertical) {
    return isVertical && size.height() > kLongRatio * size.width() ? 3 : 2;
}

bool DailyAgendaWidgetContent::showsHeaderColumn(QSizeF size) { return size.width() > kLongRatio * size.height(); }

std::vector<CalendarEvent> DailyAgendaWidgetContent::remainingEvents(const std::vector<CalendarEvent>& today,
                                                                     const QDateTime& now) {
    std::vector<CalendarEvent> out;
    for (const CalendarEvent& e : today)
        if (e.allDay || endOf(e) > now) out.push_back(e);
    return out;
}

std::vector<CalendarEvent> DailyAgendaWidgetContent::visibleEvents(const std::vector<CalendarEvent>& today,
                                                                   const QDateTime& now, int limit) {
    const auto count = std::size_t(std::max(0, limit));
    std::vector<CalendarEvent> remaining = remainingEvents(today, now);
    if (remaining.size() >= count) {
        remaining.resize(count);
        return remaining;
    }
    const std::size_t first = today.size() > count ? today.size() - count : 0;
    return {today.begin() + std::ptrdiff_t(first), today.end()};
}

bool DailyAgendaWidgetContent::hasEnded(const CalendarEvent& event, const QDateTime& now) {
    return !event.allDay && endOf(event) <= now;
}

bool DailyAgendaWidgetContent::isInProgress(const CalendarEvent& event, const QDateTime& now) {
    return !event.allDay && startOf(event) <= now && endOf(event) > now;
}

QString DailyAgendaWidgetContent::timeText(const CalendarEvent& event) {
    if (event.allDay) return localized("All day", "Daily agenda widget all-day label");
    return CalendarDateText::shortTime(startOf(event), QLocale());
}

QString DailyAgendaWidgetContent::timeLabel(const CalendarEvent& event, const QDateTime& now) {
    if (isInProgress(event, now)) return localized("Now", "Daily agenda widget in-progress label");
    return timeText(event);
}

CalendarEventStore& DailyAgendaWidgetContent::eventStore() const { return feed_->store(); }

QDateTime DailyAgendaWidgetContent::now() const { return platform_.clock().now(); }

std::vector<CalendarEvent> DailyAgendaWidgetContent::remainingEvents() const {
    return remainingEvents(eventStore().todayEvents(), now());
}

std::vector<CalendarEvent> DailyAgendaWidgetContent::visibleEvents() const {
    return visibleEvents(eventStore().todayEvents(), now(), rowLimit(size_, isVertical_));
}

QString DailyAgendaWidgetContent::countText() const {
    const std::size_t remaining = remainingEvents().size();
    return remaining > 0 ? QLocale().toString(qulonglong(remaining)) : QString();
}

QString DailyAgendaWidgetContent::compactSymbol() const {
    return eventStore().accessDenied() ? QStringLiteral("exclamationmark.triangle") : QStringLiteral("checkmark");
}

QString DailyAgendaWidgetContent::emptyStateText() const {
    if (!visibleEvents().empty()) return {};
    return eventStore().accessDenied()
               ? localized("No calendar access", "Daily agenda widget empty state when calendar permission is denied")
               : localized("No events today", "Daily agenda widget empty state");
}

QSize DailyAgendaWidgetContent::sizeHint() const {
    return {int(std::ceil(size_.width())), int(std::ceil(size_.height()))};
}

void DailyAgendaWidgetContent::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    feed_->start();
}

void DailyAgendaWidgetContent::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    feed_->stop();
}

void DailyAgendaWidgetContent::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Framed to exactly the size the stack gave, centred.
    const QRectF area(QPointF((width() - size_.width()) / 2, (height() - size_.height()) / 2), size_);
    switch (layout()) {
    case Layout::compact: paintCompact(p, area); break;
    case Layout::wide: paintWide(p, area); break;
    case Layout::tall: paintTall(p, area); break;
    }
}

void DailyAgendaWidgetContent::paintCompact(QPainter& p, const QRectF& area) const {
    const ColorScheme scheme = systemColorScheme();
    const QString header = todayHeader();
    const QFont headerFont = fitted(systemFont(SystemTextStyle::caption2, QFont::Bold), header, area.width());
    const QString count = countText();
    const QFont countFont = fitted(systemFont(SystemTextStyle::title2, QFont::Bold), count, area.width());
    const QFontMetricsF headerMetrics(headerFont);
    const QFontMetricsF countMetrics(countFont);
    const double symbolSide = sizeOf(systemFont(SystemTextStyle::title3));
    // The two lines overlap by a point.
    const double second = count.isEmpty() ? symbolSide + 2 : countMetrics.height();
    const double total = headerMetrics.height() - 1 + second;
    double y = area.center().y() - total / 2;
    drawLine(p, QRectF(area.left(), y, area.width(), headerMetrics.height()), header, headerFont, resolvedAccentColor(),
             Qt::AlignHCenter | Qt::AlignVCenter);
    y += headerMetrics.height() - 1;
    if (!count.isEmpty()) {
        drawLine(p, QRectF(area.left(), y, area.width(), countMetrics.height()), count, countFont, primaryColor(scheme),
                 Qt::AlignHCenter | Qt::AlignVCenter);
        return;
    }
    drawSymbol(p, compactSymbol(), QPointF(area.center().x(), y + 2 + symbolSide / 2), symbolSide,
               secondaryColor(scheme));
}

void DailyAgendaWidgetContent::paintEmptyState(QPainter& p, const QRectF& area) const {
    const ColorScheme scheme = systemColorScheme();
    const QFont font = systemFont(SystemTextStyle::caption1);
    const QFontMetricsF metrics(font);
    const QString symbol = eventStore().accessDenied() ? QStringLiteral("exclamationmark.triangle")
                                                       : QStringLiteral("checkmark.circle");
    const QString text = emptyStateText();
    const double side = sizeOf(font);
    const double room = std::max(0.0, area.width() - side - 4);
    // At most two lines, shrunk to fit first.
    QFont shown = font;
    const double natural = metrics.horizontalAdvance(text);
    if (natural > 2 * room && natural > 0) shown = scaled(font, std::max(kMinimumScale, 2 * room / natural));
    const QFontMetricsF shownMetrics(shown);
    const QRectF wrapped = shownMetrics.boundingRect(QRectF(0, 0, room, 2 * shownMetrics.lineSpacing()),
                                                     int(Qt::TextWordWrap), text);
    const double textWidth = std::min(room, wrapped.width());
    const double left = area.center().x() - (side + 4 + textWidth) / 2;
    drawSymbol(p, symbol, QPointF(left + side / 2, area.center().y()), side, secondaryColor(scheme));
    p.setFont(shown);
    p.setPen(secondaryColor(scheme));
    const double textHeight = std::min(wrapped.height(), 2 * shownMetrics.lineSpacing());
    p.drawText(QRectF(left + side + 4, area.center().y() - textHeight / 2, textWidth + 1, textHeight),
               int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), text);
}

void DailyAgendaWidgetContent::paintWide(QPainter& p, const QRectF& area) const {
    const ColorScheme scheme = systemColorScheme();
    const QDateTime moment = now();
    QRectF content = area.adjusted(kWidePadding, 0, -kWidePadding, 0);
    if (showsHeaderColumn(size_)) {
        const QString header = todayHeader();
        const QFont headerFont = systemFont(SystemTextStyle::caption2, QFont::Bold);
        const QString count = countText();
        const QFont countFont = systemFont(SystemTextStyle::title2, QFont::Bold);
        const double columnWidth = std::max(QFontMetricsF(headerFont).horizontalAdvance(header),
                                            QFontMetricsF(countFont).horizontalAdvance(count.isEmpty() ? QStringLiteral("0") : count));
        paintCompact(p, QRectF(content.left(), area.top(), columnWidth, area.height()));
        const double dividerHeight = kDividerHeightRatio * area.height();
        const double dividerX = content.left() + columnWidth + kWideSpacing;
        QPainterPath divider;
        divider.addRoundedRect(QRectF(dividerX, area.center().y() - dividerHeight / 2, 1, dividerHeight), 0.5, 0.5);
        QColor quaternary = primaryColor(scheme);
        quaternary.setAlphaF(0.18);
        p.fillPath(divider, quaternary);
        content.setLeft(dividerX + 1 + kWideSpacing);
    }
    const std::vector<CalendarEvent> rows = visibleEvents();
    if (rows.empty()) {
        paintEmptyState(p, content);
        return;
    }
    const QFont titleFont = systemFont(SystemTextStyle::caption1, QFont::DemiBold);
    const QFont timeFont = systemFont(SystemTextStyle::caption2, QFont::Medium);
    const double rowHeight = std::max(12.0, QFontMetricsF(titleFont).height());
    const double total = double(rows.size()) * rowHeight + double(rows.size() - 1) * kRowSpacing;
    double y = area.center().y() - total / 2;
    for (const CalendarEvent& e : rows) {
        p.setOpacity(hasEnded(e, moment) ? kEndedOpacity : 1.0);
        drawBar(p, QRectF(content.left(), y + (rowHeight - 12) / 2, 3, 12), 1.5, e);
        const bool running = isInProgress(e, moment);
        const QString time = timeLabel(e, moment);
        const QFont shownTimeFont = running ? systemFont(SystemTextStyle::caption2, QFont::Bold) : timeFont;
        const double timeWidth = QFontMetricsF(shownTimeFont).horizontalAdvance(time) + 1;
        const QRectF timeBox(content.right() - timeWidth, y, timeWidth, rowHeight);
        drawLine(p, timeBox, time, shownTimeFont, running ? resolvedAccentColor() : secondaryColor(scheme),
                 Qt::AlignRight | Qt::AlignVCenter);
        const double titleLeft = content.left() + 3 + 5;
        const double titleWidth = std::max(0.0, timeBox.left() - 4 - titleLeft);
        const QString title = e.title.value_or(QString());
        drawLine(p, QRectF(titleLeft, y, titleWidth, rowHeight), title, fitted(titleFont, title, titleWidth),
                 primaryColor(scheme), Qt::AlignLeft | Qt::AlignVCenter);
        y += rowHeight + kRowSpacing;
    }
    p.setOpacity(1.0);
}

void DailyAgendaWidgetContent::paintTall(QPainter& p, const QRectF& area) const {
    const ColorScheme scheme = systemColorScheme();
    const QDateTime moment = now();
    const QRectF content = area.adjusted(kTallPadding, 0, -kTallPadding, 0);
    const QFont headerFont = systemFont(SystemTextStyle::caption2, QFont::Bold);
    const QFontMetricsF headerMetrics(headerFont);
    const QFont titleFont = systemFont(SystemTextStyle::caption2, QFont::DemiBold);
    const QFont timeFont = systemFont(SystemTextStyle::caption2);
    const double lineHeight = QFontMetricsF(titleFont).height();
    const double rowHeight = 2 * lineHeight;

    const std::vector<CalendarEvent> rows = visibleEvents();
    const double listHeight = rows.empty() ? 2 * lineHeight
                                           : double(rows.size()) * rowHeight + double(rows.size() - 1) * kRowSpacing;
    const double total = headerMetrics.height() + 4 + listHeight;
    double y = std::max(area.top(), area.center().y() - total / 2);

    // The header: "TODAY" and the count on one line, centred.
    const QString header = todayHeader();
    const QString count = countText();
    const double headerWidth = headerMetrics.horizontalAdvance(header);
    const double countWidth = count.isEmpty() ? 0 : 4 + headerMetrics.horizontalAdvance(count);
    const double headerLeft = std::max(content.left(), content.center().x() - (headerWidth + countWidth) / 2);
    drawLine(p, QRectF(headerLeft, y, std::min(headerWidth + 1, content.width()), headerMetrics.height()), header,
             headerFont, resolvedAccentColor(), Qt::AlignLeft | Qt::AlignVCenter);
    if (!count.isEmpty())
        drawLine(p, QRectF(headerLeft + headerWidth + 4, y, countWidth, headerMetrics.height()), count, headerFont,
                 secondaryColor(scheme), Qt::AlignLeft | Qt::AlignVCenter);
    y += headerMetrics.height() + 4;

    if (rows.empty()) {
        paintEmptyState(p, QRectF(content.left(), y, content.width(), std::max(listHeight, area.bottom() - y)));
        return;
    }
    for (const CalendarEvent& e : rows) {
        p.setOpacity(hasEnded(e, moment) ? kEndedOpacity : 1.0);
        const double barHeight = std::min(16.0, rowHeight);
        drawBar(p, QRectF(content.left(), y + (rowHeight - barHeight) / 2, 3, barHeight), 1.5, e);
        const double textLeft = content.left() + 3 + 4;
        const double textWidth = std::max(0.0, content.right() - textLeft);
        const QString title = e.title.value_or(QString());
        drawLine(p, QRectF(textLeft, y, textWidth, lineHeight), title, fitted(titleFont, title, textWidth),
                 primaryColor(scheme), Qt::AlignLeft | Qt::AlignVCenter);
        const bool running = isInProgress(e, moment);
        const QString time = timeLabel(e, moment);
        const QFont shownTimeFont = running ? systemFont(SystemTextStyle::caption2, QFont::Bold) : timeFont;
        drawLine(p, QRectF(textLeft, y + lineHeight, textWidth, lineHeight), time, fitted(shownTimeFont, time, textWidth),
                 running ? resolvedAccentColor() : secondaryColor(scheme), Qt::AlignLeft | Qt::AlignVCenter);
        y += rowHeight + kRowSpacing;
    }
    p.setOpacity(1.0);
}

}  // namespace varomint
