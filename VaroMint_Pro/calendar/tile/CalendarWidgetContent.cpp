#include "VaroMint_Pro/calendar/tile/CalendarWidgetContent.h"

#include "Platform/calendar/CalendarStore.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "VaroMint_Pro/calendar/CalendarDateText.h"
#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/calendar/tile/CalendarTileText.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/ShrinkingLabel.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QBoxLayout>
#include <QPainter>

#include <cmath>

namespace varomint {

namespace {

constexpr double kHeaderDayMinimumScale = 0.7;
constexpr double kDotSide = 4;
constexpr double kSecondDotSide = 3;
constexpr double kBarWidth = 4;
constexpr double kBarHeightFraction = 0.52;
constexpr double kLyingBarWidth = 18;
constexpr double kLyingBarHeight = 3;

QLocale currentLocale() { return QLocale(); }
QDateTime now() { return platform::Platform::current().clock().now(); }

// A filled circle or capsule of a fixed size in one colour; transparent keeps its place.
class Shape : public QWidget {
public:
    Shape(QSizeF size, QColor color, QWidget* parent) : QWidget(parent), size_(size), color_(std::move(color)) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    }
    void setColor(QColor color) {
        color_ = std::move(color);
        update();
    }
    const QColor& color() const { return color_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (color_.alpha() == 0) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color_);
        const QRectF r(0, 0, size_.width(), size_.height());
        const double radius = std::min(r.width(), r.height()) / 2;
        p.drawRoundedRect(r, radius, radius);
    }

private:
    const QSizeF size_;
    QColor color_;
};

ShrinkingLabel* label(const QString& text, const QFont& font, int lines, double minimumScale, Qt::Alignment alignment,
                      const QColor& color, QWidget* parent) {
    auto* l = new ShrinkingLabel(text, font, lines, minimumScale, alignment, parent);
    l->setColor(color);
    return l;
}

QColor secondary() { return secondaryColor(systemColorScheme()); }
QColor tertiary() { return tertiaryColor(systemColorScheme()); }
QColor primary() { return primaryColor(systemColorScheme()); }

const platform::CalendarEvent* eventAt(const CalendarEventStore& store, std::size_t index) {
    return index < store.upcomingEvents().size() ? &store.upcomingEvents()[index] : nullptr;
}

QString titleOf(const platform::CalendarEvent& event) { return event.title.value_or(QString()); }

}  // namespace

CalendarWidgetContent::CalendarWidgetContent(QSizeF size, bool isVertical, QWidget* parent)
    : QWidget(parent), size_(size), isVertical_(isVertical) {
    setObjectName(QStringLiteral("calendarWidgetContent"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    platform::Platform& platform = platform::Platform::current();
    eventStore_ = new CalendarEventStore(platform.calendarStore(), platform.clock(), this);
    connect(eventStore_, &CalendarEventStore::upcomingEventsChanged, this, &CalendarWidgetContent::rebuild);
    connect(eventStore_, &CalendarEventStore::accessDeniedChanged, this, &CalendarWidgetContent::rebuild);
    changes_ = platform.calendarStore().newDatabase();
    changed_ = changes_->onChanged([self = QPointer(this)] {
        if (self) self->eventStore_->fetchUpcomingEvents();
    });
    rebuild();
}

CalendarWidgetContent::~CalendarWidgetContent() {
    refresh_.cancel();
    changed_.cancel();
}

bool CalendarWidgetContent::isLong(QSizeF size, bool isVertical) {
    return isVertical ? size.height() > kLongRatio * size.width() : size.width() > kLongRatio * size.height();
}

CalendarWidgetContent::Layout CalendarWidgetContent::layoutFor(QSizeF size, bool isVertical) {
    if (isVertical && size.height() > kElongationRatio * size.width()) return Layout::tall;
    if (!isVertical && size.width() > kElongationRatio * size.height()) return Layout::wide;
    return Layout::compact;
}

void CalendarWidgetContent::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh_.cancel();
    refresh_ = platform::spawn(platform::Platform::current().executor().main(), refreshLoop(QPointer(this)));
}

void CalendarWidgetContent::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    refresh_.cancel();
}

platform::Task<void> CalendarWidgetContent::refreshLoop(QPointer<CalendarWidgetContent> tile) {
    if (!tile) co_return;
    co_await tile->eventStore_->requestAccess();
    for (;;) {
        if (!tile) co_return;
        tile->eventStore_->fetchUpcomingEvents();
        // An unchanged list redraws nothing, but a new day needs its date.
        if (tile->shownDay_ != now().toLocalTime().date()) tile->rebuild();
        if (co_await platform::isCancelled()) co_return;
        // A cancelled sleep fetches once more and then ends at the check above.
        const platform::Result<void> slept = co_await platform::sleep(kRefreshInterval);
        (void)slept;
    }
}

QStringList CalendarWidgetContent::texts() const {
    QStringList out;
    if (!body_) return out;
    for (const ShrinkingLabel* l : body_->findChildren<ShrinkingLabel*>()) out.append(l->text());
    return out;
}

bool CalendarWidgetContent::showsEventDot() const {
    const auto* dot = static_cast<const Shape*>(dot_);
    return dot && dot->color().alpha() > 0;
}

void CalendarWidgetContent::rebuild() {
    shownDay_ = now().toLocalTime().date();
    delete body_;
    dot_ = nullptr;
    switch (layout()) {
    case Layout::tall: body_ = tallLayout(); break;
    case Layout::wide: body_ = wideLayout(); break;
    case Layout::compact: body_ = compactLayout(); break;
    }
    body_->setGeometry(0, 0, int(std::ceil(size_.width())), int(std::ceil(size_.height())));
    body_->show();
}

QWidget* CalendarWidgetContent::dateHeader(QWidget* parent, bool keepsIdealSize) const {
    const QDate today = shownDay_;
    const QLocale locale = currentLocale();
    auto* header = new QWidget(parent);
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(-1);
    auto* weekday = label(CalendarDateText::abbreviatedWeekday(today, locale).toUpper(),
                          systemFont(SystemTextStyle::caption2, QFont::Bold), 1, 1, Qt::AlignHCenter,
                          resolvedAccentColor(), header);
    auto* day = label(CalendarDateText::dayNumber(today.day(), locale), systemFont(SystemTextStyle::title2, QFont::Bold),
                      1, kHeaderDayMinimumScale, Qt::AlignHCenter, primary(), header);
    column->addWidget(weekday, 0, Qt::AlignHCenter);
    column->addWidget(day, 0, Qt::AlignHCenter);
    if (keepsIdealSize) header->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return header;
}

QWidget* CalendarWidgetContent::compactLayout() {
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addStretch(1);
    column->addWidget(dateHeader(body, false), 0, Qt::AlignHCenter);
    QColor accent = resolvedAccentColor();
    if (eventStore_->upcomingEvents().empty()) accent.setAlpha(0);
    auto* dot = new Shape(QSizeF(kDotSide, kDotSide), accent, body);
    dot_ = dot;
    column->addWidget(dot, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return body;
}

QWidget* CalendarWidgetContent::wideLayout() {
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    const bool isLongTile = isLong(size_, isVertical_);
    if (isLongTile) row->addWidget(dateHeader(body, true), 0, Qt::AlignVCenter);
    row->addWidget(new Shape(QSizeF(kBarWidth, std::floor(kBarHeightFraction * size_.height())), resolvedAccentColor(), body),
                   0, Qt::AlignVCenter);
    auto* block = new QWidget(body);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    const QLocale locale = currentLocale();
    if (const platform::CalendarEvent* first = eventAt(*eventStore_, 0)) {
        column->addWidget(label(titleOf(*first), systemFont(SystemTextStyle::title3, QFont::Bold), 1, 0.55,
                                Qt::AlignLeft, primary(), block));
        column->addWidget(label(CalendarTileText::eventDetailLabel(*first, now(), locale),
                                systemFont(SystemTextStyle::caption1, QFont::Medium), 1, 0.7, Qt::AlignLeft, secondary(),
                                block));
        if (isLongTile && eventStore_->upcomingEvents().size() >= 2) {
            QWidget* second = secondEventRow(block);
            second->setContentsMargins(0, 2, 0, 0);
            column->addWidget(second);
        }
    } else {
        column->addWidget(label(CalendarTileText::emptyStateText(eventStore_->accessDenied()),
                                systemFont(SystemTextStyle::caption1), 2, 0.7, Qt::AlignLeft, secondary(), block));
    }
    row->addWidget(block, 1, Qt::AlignVCenter);
    return body;
}

QWidget* CalendarWidgetContent::tallLayout() {
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 0, 4, 0);
    column->setSpacing(4);
    column->addStretch(1);
    column->addWidget(dateHeader(body, true), 0, Qt::AlignHCenter);
    column->addWidget(new Shape(QSizeF(kLyingBarWidth, kLyingBarHeight), resolvedAccentColor(), body), 0,
                      Qt::AlignHCenter);
    const bool isLongTile = isLong(size_, isVertical_);
    const QLocale locale = currentLocale();
    if (const platform::CalendarEvent* first = eventAt(*eventStore_, 0)) {
        column->addWidget(label(titleOf(*first), systemFont(SystemTextStyle::caption1, QFont::DemiBold),
                                isLongTile ? 3 : 2, 0.7, Qt::AlignHCenter, primary(), body));
        column->addWidget(label(CalendarTileText::eventTimeLabel(*first, locale), systemFont(SystemTextStyle::caption1),
                                1, 0.7, Qt::AlignHCenter, secondary(), body));
        if (isLongTile && eventStore_->upcomingEvents().size() >= 2) {
            QWidget* second = secondEventRow(body);
            second->setContentsMargins(0, 2, 0, 0);
            column->addWidget(second, 0, Qt::AlignHCenter);
        }
    } else {
        column->addWidget(label(CalendarTileText::emptyStateText(eventStore_->accessDenied()),
                                systemFont(SystemTextStyle::caption1), 2, 0.7, Qt::AlignHCenter, secondary(), body));
    }
    column->addStretch(1);
    return body;
}

QWidget* CalendarWidgetContent::secondEventRow(QWidget* parent) const {
    const platform::CalendarEvent& event = *eventAt(*eventStore_, 1);
    auto* rowWidget = new QWidget(parent);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(new Shape(QSizeF(kSecondDotSide, kSecondDotSide), tertiary(), rowWidget), 0, Qt::AlignVCenter);
    auto* title = label(titleOf(event), systemFont(SystemTextStyle::caption1), 1, 1, Qt::AlignLeft, secondary(), rowWidget);
    auto* time = label(CalendarTileText::eventTimeLabel(event, currentLocale()), systemFont(SystemTextStyle::caption1), 1,
                       1, Qt::AlignLeft, tertiary(), rowWidget);
    // The time keeps its width; the title gives way.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    time->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    time->setMinimumWidth(time->sizeHint().width());
    row->addWidget(title, 1);
    row->addWidget(time, 0);
    return rowWidget;
}

}  // namespace varomint
