#include "Corvalle/shell/SettingsTabBar.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/shell/SettingsPageTransition.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace corvalle {

namespace {
constexpr int kPadding = 3;
constexpr int kSpacing = 2;
constexpr platform::Duration kSlideDuration = std::chrono::milliseconds(180);
constexpr int kButtonPadX = 10;
constexpr int kButtonPadY = 5;
constexpr int kIcon = 10;

QFont titleFont(QFont font, bool selected) {
    font.setPointSizeF(9);
    font.setWeight(selected ? QFont::DemiBold : QFont::Normal);
    return font;
}
}  // namespace

SettingsTabBar::SettingsTabBar(QList<SettingsTabBarItem> items, std::function<int()> selection,
                               std::function<void(int)> select, QWidget* parent)
    : QWidget(parent), items_(std::move(items)), selection_(std::move(selection)), select_(std::move(select)) {
    setMouseTracking(true);
    slide_.setChanged([this] { update(); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QList<QRect> SettingsTabBar::buttonRects() const {
    QList<QRect> rects;
    int x = kPadding;
    const QFontMetrics metrics(titleFont(font(), true));
    const int height = std::max(kIcon, metrics.height()) + 2 * kButtonPadY;
    for (const SettingsTabBarItem& item : items_) {
        int width = metrics.horizontalAdvance(item.title) + 2 * kButtonPadX;
        if (item.icon) width += kIcon + 4;
        rects.append(QRect(x, kPadding, width, height));
        x += width + kSpacing;
    }
    return rects;
}

QRect SettingsTabBar::buttonRect(int id) const {
    const QList<QRect> rects = buttonRects();
    for (qsizetype i = 0; i < items_.size(); ++i)
        if (items_[i].id == id) return rects[i];
    return {};
}

QRectF SettingsTabBar::shownCapsule() const {
    const double t = slide_.value();
    if (t >= 1 || from_.isEmpty()) return capsule_;
    const auto lerp = [t](double a, double b) { return a + (b - a) * t; };
    return {lerp(from_.x(), capsule_.x()), lerp(from_.y(), capsule_.y()), lerp(from_.width(), capsule_.width()),
            lerp(from_.height(), capsule_.height())};
}

QSize SettingsTabBar::sizeHint() const {
    const QList<QRect> rects = buttonRects();
    if (rects.isEmpty()) return {2 * kPadding, 2 * kPadding};
    return {rects.last().right() + 1 + kPadding, rects.last().bottom() + 1 + kPadding};
}

void SettingsTabBar::selectionChanged() {
    const QRectF target = buttonRect(selection_());
    if (capsule_.isEmpty() || target.isEmpty()) {
        slide_.jumpTo(1);
        capsule_ = target;
    } else if (target != capsule_) {
        // From where it is drawn now, on the bar's own curve.
        from_ = shownCapsule();
        capsule_ = target;
        slide_.restartFrom(0);
        slide_.easeTo(1, kSlideDuration, kSettingsPageSwitchCurve);
    }
    update();
}

std::optional<int> SettingsTabBar::itemAt(QPoint point) const {
    const QList<QRect> rects = buttonRects();
    for (qsizetype i = 0; i < rects.size(); ++i)
        if (rects[i].contains(point)) return items_[i].id;
    return std::nullopt;
}

void SettingsTabBar::mouseMoveEvent(QMouseEvent* event) {
    const auto item = itemAt(event->position().toPoint());
    if (item != hovered_) {
        hovered_ = item;
        update();
    }
}

void SettingsTabBar::leaveEvent(QEvent*) {
    hovered_.reset();
    update();
}

void SettingsTabBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const auto item = itemAt(event->position().toPoint()); item && *item != selection_()) select_(*item);
}

void SettingsTabBar::paintEvent(QPaintEvent*) {
    if (capsule_.isEmpty()) capsule_ = buttonRect(selection_());
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath barShape;
    barShape.addRoundedRect(bar, bar.height() / 2, bar.height() / 2);
    p.fillPath(barShape, colors.primaryAt(0.045, 0.025));
    p.setPen(QPen(colors.stroke(), 0.75));
    p.drawPath(barShape);

    const int selected = selection_();
    if (!capsule_.isEmpty() && !buttonRect(selected).isEmpty()) {
        const QRectF capsule = shownCapsule();
        QPainterPath shadow;
        shadow.addRoundedRect(capsule.translated(0, 1), capsule.height() / 2, capsule.height() / 2);
        p.fillPath(shadow, QColor(0, 0, 0, 20));
        QPainterPath raised;
        raised.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        p.fillPath(raised, colors.dark ? QColor(255, 255, 255, 46) : QColor(255, 255, 255, 235));
    }
    const QList<QRect> rects = buttonRects();
    for (qsizetype i = 0; i < items_.size(); ++i) {
        const SettingsTabBarItem& item = items_[i];
        const bool isSelected = item.id == selected;
        const QRectF button = rects[i];
        if (!isSelected && hovered_ == item.id) {
            QPainterPath hover;
            hover.addRoundedRect(button, button.height() / 2, button.height() / 2);
            p.fillPath(hover, colors.primaryAt(0.14, 0.09));
        }
        const QColor ink = isSelected ? colors.primary : colors.secondaryText();
        double x = button.left() + kButtonPadX;
        if (item.icon) {
            const QImage glyph = platform::Platform::current().symbols().image(
                *item.icon, {.pointSize = double(kIcon), .color = ink, .scale = devicePixelRatioF()});
            p.drawImage(QRectF(x, button.center().y() - kIcon / 2.0, kIcon, kIcon), glyph);
            x += kIcon + 4;
        }
        p.setFont(titleFont(font(), isSelected));
        p.setPen(ink);
        p.drawText(QRectF(x, button.top(), button.right() - x, button.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   item.title);
    }
}

}  // namespace corvalle
