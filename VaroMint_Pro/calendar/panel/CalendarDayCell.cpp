#include "VaroMint_Pro/calendar/panel/CalendarDayCell.h"

#include "VaroMint_Pro/calendar/CalendarDateText.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace varomint {

namespace {
constexpr SpringCurve kSelectionSpring(0.15, 0.85);
constexpr double kMarkGap = 1;
}  // namespace

CalendarDayCell::CalendarDayCell(QDate day, std::function<void(const QDate&)> onTap, QWidget* parent)
    : QWidget(parent), day_(day), onTap_(std::move(onTap)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize CalendarDayCell::sizeHint() const { return {int(kCircleSide), int(kCircleSide + kMarkGap + kMarkSide)}; }

QColor CalendarDayCell::circleColor() const {
    QColor accent = resolvedAccentColor();
    if (marks_.isSelected) return accent;
    if (!marks_.isToday) return {};
    accent.setAlphaF(float(kTodayCircleOpacity));
    return accent;
}

QColor CalendarDayCell::numberColor() const {
    return marks_.isSelected ? QColor(Qt::white) : primaryColor(systemColorScheme());
}

void CalendarDayCell::setMarks(Marks marks, bool animated) {
    if (marks == marks_) return;
    const bool hadCircle = circleColor().isValid();
    marks_ = marks;
    const QColor circle = circleColor();
    if (circle.isValid()) drawnCircle_ = circle;
    if (!animated) {
        circleAnimation_.stop();
        circleProgress_ = circle.isValid() ? 1 : 0;
    } else if (circle.isValid() != hadCircle) {
        springTo(circleAnimation_, kSelectionSpring, circleProgress_, circle.isValid() ? 1.0 : 0.0,
                 [this] { update(); });
    }
    update();
}

void CalendarDayCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double columnWidth = width();
    QRectF box(0, 0, kCircleSide, kCircleSide);
    box.moveCenter(QPointF(columnWidth / 2, kCircleSide / 2));
    if (circleProgress_ > 0 && drawnCircle_.isValid()) {
        const double progress = std::clamp(circleProgress_, 0.0, 1.2);
        const double side = kCircleSide * (0.5 + 0.5 * progress);
        QRectF circle(0, 0, side, side);
        circle.moveCenter(box.center());
        p.setOpacity(std::clamp(progress, 0.0, 1.0));
        p.setPen(Qt::NoPen);
        p.setBrush(drawnCircle_);
        p.drawEllipse(circle);
        p.setOpacity(1);
    }
    QFont font = systemFont(SystemTextStyle::callout, marks_.isToday ? QFont::Bold : QFont::Normal);
    p.setFont(font);
    p.setPen(numberColor());
    p.drawText(box, Qt::AlignCenter, CalendarDateText::dayNumber(day_.day(), QLocale()));
    if (showsEventMark()) {
        QColor mark = primaryColor(systemColorScheme());
        mark.setAlphaF(float(kMarkOpacity));
        QRectF dot(0, 0, kMarkSide, kMarkSide);
        dot.moveCenter(QPointF(columnWidth / 2, kCircleSide + kMarkGap + kMarkSide / 2));
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawEllipse(dot);
    }
}

void CalendarDayCell::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CalendarDayCell::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_(day_);
}

}  // namespace varomint
