#include "VaroMint_Pro/calendar/panel/CalendarMonthView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "VaroMint_Pro/calendar/CalendarDateText.h"
#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/calendar/panel/CalendarDayCell.h"
#include "VaroMint_Pro/calendar/panel/CalendarMonthGrid.h"
#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/NumericTextLabel.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace varomint {

namespace {

constexpr int kRowSpacing = 2;
constexpr int kPartSpacing = 8;
constexpr double kChevronSide = 12;
constexpr double kWeekdayOpacity = 0.6;
constexpr double kMonthChangeDuration = 0.2;

QDate today() { return platform::Platform::current().clock().now().toLocalTime().date(); }
QDate localDay(const QDateTime& date) { return date.toLocalTime().date(); }

// A chevron that changes the month; its whole rectangle takes the tap.
class MonthButton : public QWidget {
public:
    MonthButton(QString symbol, std::function<void()> action, QWidget* parent)
        : QWidget(parent), symbol_(std::move(symbol)), action_(std::move(action)) {
        setAttribute(Qt::WA_TranslucentBackground);
        setFixedSize(int(kChevronSide) + 8, int(kChevronSide) + 8);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QRectF frame(0, 0, kChevronSide, kChevronSide);
        frame.moveCenter(QRectF(rect()).center());
        DockItemIcon::paintSymbol(p, symbol_, frame, secondaryColor(systemColorScheme()));
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) action_();
    }

private:
    const QString symbol_;
    const std::function<void()> action_;
};

}  // namespace

CalendarMonthView::CalendarMonthView(Binding<QDateTime> selectedDate, Binding<QDateTime> displayedMonth,
                                     const CalendarEventStore& eventStore,
                                     std::function<void(const QDateTime&)> onOpenDate, QWidget* parent)
    : QWidget(parent),
      selectedDate_(std::move(selectedDate)),
      displayedMonth_(std::move(displayedMonth)),
      eventStore_(&eventStore),
      onOpenDate_(std::move(onOpenDate)) {
    setObjectName(QStringLiteral("calendarMonthView"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kPartSpacing);

    auto* header = new QHBoxLayout;
    previous_ = new MonthButton(QStringLiteral("chevron.left"), [this] { changeMonth(-1); }, this);
    next_ = new MonthButton(QStringLiteral("chevron.right"), [this] { changeMonth(1); }, this);
    title_ = new NumericTextLabel(systemFont(SystemTextStyle::subheadline, QFont::DemiBold), this);
    header->addWidget(previous_);
    header->addStretch(1);
    header->addWidget(title_);
    header->addStretch(1);
    header->addWidget(next_);
    column->addLayout(header);

    weekdays_ = new QGridLayout;
    weekdays_->setHorizontalSpacing(0);
    weekdays_->setVerticalSpacing(0);
    column->addLayout(weekdays_);
    gridBox_ = new QWidget(this);
    gridBox_->setAttribute(Qt::WA_TranslucentBackground);
    grid_ = new QGridLayout(gridBox_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(0);
    grid_->setVerticalSpacing(kRowSpacing);
    column->addWidget(gridBox_);
    for (int c = 0; c < CalendarMonthGrid::kColumns; ++c) {
        weekdays_->setColumnStretch(c, 1);
        grid_->setColumnStretch(c, 1);
        weekdays_->setColumnMinimumWidth(c, 10);
        grid_->setColumnMinimumWidth(c, 10);
    }
    if (eventStore_)
        connect(eventStore_, &CalendarEventStore::monthEventsChanged, this, [this] { updateCells(); });
    refresh();
}

QString CalendarMonthView::title() const { return title_->text(); }

QStringList CalendarMonthView::weekdaySymbols() const { return CalendarMonthGrid::weekdaySymbols(QLocale(), QLocale().firstDayOfWeek()); }

CalendarDayCell* CalendarMonthView::cell(const QDate& day) const {
    for (QWidget* w : cells_)
        if (auto* c = qobject_cast<CalendarDayCell*>(w); c && c->day() == day) return c;
    return nullptr;
}

void CalendarMonthView::tapDay(const QDate& day) {
    const QDateTime tapped = day.startOfDay();
    if (day == localDay(selectedDate_.get()) && onOpenDate_) {
        onOpenDate_(tapped);
        return;
    }
    selectedDate_.set(tapped);
    updateCells();
}

void CalendarMonthView::changeMonth(int months) {
    const QDateTime shown = displayedMonth_.get().toLocalTime();
    const QDateTime moved(shown.date().addMonths(months), shown.time());
    if (!moved.isValid()) return;
    displayedMonth_.set(moved);
    const QDate before = shownMonth_;
    refresh();
    if (shownMonth_ != before) fadeInGrid();
}

void CalendarMonthView::fadeInGrid() {
    auto* effect = new QGraphicsOpacityEffect(gridBox_);
    effect->setOpacity(0);
    gridBox_->setGraphicsEffect(effect);
    gridOpacity_ = 0;
    const QPointer<QGraphicsOpacityEffect> shown(effect);
    curveTo(
        monthAnimation_, seconds(kMonthChangeDuration), TimingCurve::easeInOut(), gridOpacity_, 1,
        [this, shown] {
            if (shown) shown->setOpacity(gridOpacity_);
        },
        [this, shown] {
            if (shown && gridBox_->graphicsEffect() == shown) gridBox_->setGraphicsEffect(nullptr);
        });
}

void CalendarMonthView::refresh() {
    const QLocale locale;
    const QDate month = localDay(displayedMonth_.get());
    // Rolls up with the month change whichever way the month moved.
    title_->rollTo(CalendarDateText::monthAndYear(month, locale), seconds(kMonthChangeDuration),
                   TimingCurve::easeInOut());
    const Qt::DayOfWeek firstWeekday = locale.firstDayOfWeek();
    const QDate first(month.year(), month.month(), 1);
    if (first != shownMonth_ || firstWeekday != shownFirstWeekday_ || cells_.empty()) {
        shownMonth_ = first;
        shownFirstWeekday_ = firstWeekday;
        rebuildGrid();
    } else {
        updateCells();
    }
}

void CalendarMonthView::rebuildGrid() {
    retireLayoutItems(*weekdays_);
    for (QWidget* w : cells_) retireWidget(w);
    cells_.clear();

    const QLocale locale;
    QColor symbolColor = primaryColor(systemColorScheme());
    symbolColor.setAlphaF(float(kWeekdayOpacity));
    const QStringList symbols = CalendarMonthGrid::weekdaySymbols(locale, shownFirstWeekday_);
    for (int c = 0; c < symbols.size(); ++c) {
        auto* symbol = new QLabel(symbols[c], this);
        symbol->setTextFormat(Qt::PlainText);
        symbol->setAlignment(Qt::AlignCenter);
        symbol->setFont(systemFont(SystemTextStyle::subheadline, QFont::DemiBold));
        QPalette palette = symbol->palette();
        palette.setColor(QPalette::WindowText, symbolColor);
        symbol->setPalette(palette);
        weekdays_->addWidget(symbol, 0, c);
        if (isVisible()) symbol->show();
    }

    days_ = CalendarMonthGrid::monthDays(shownMonth_, shownFirstWeekday_);
    for (std::size_t i = 0; i < days_.size(); ++i) {
        QWidget* w = nullptr;
        if (days_[i]) {
            w = new CalendarDayCell(*days_[i], [this](const QDate& day) { tapDay(day); }, gridBox_);
        } else {
            w = new QWidget(gridBox_);
            w->setFixedHeight(kBlankCellHeight);
            w->setAttribute(Qt::WA_TranslucentBackground);
        }
        grid_->addWidget(w, int(i) / CalendarMonthGrid::kColumns, int(i) % CalendarMonthGrid::kColumns);
        // Shown with the grid at once, not on the layout's next turn.
        if (isVisible()) w->show();
        cells_.push_back(w);
    }
    const QDate selected = localDay(selectedDate_.get());
    const QDate now = today();
    for (QWidget* w : cells_)
        if (auto* c = qobject_cast<CalendarDayCell*>(w))
            c->setMarks({.isSelected = c->day() == selected,
                         .isToday = c->day() == now,
                         .hasEvents = eventStore_ && eventStore_->hasEvents(c->day().startOfDay())},
                        false);
}

void CalendarMonthView::updateCells() {
    const QDate selected = localDay(selectedDate_.get());
    const QDate now = today();
    for (QWidget* w : cells_)
        if (auto* c = qobject_cast<CalendarDayCell*>(w))
            c->setMarks({.isSelected = c->day() == selected,
                         .isToday = c->day() == now,
                         .hasEvents = eventStore_ && eventStore_->hasEvents(c->day().startOfDay())});
}

}  // namespace varomint
