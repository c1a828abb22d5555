#include "Corvalle/shell/SettingsNewBadgeDot.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace corvalle {

namespace {
constexpr int kDiameter = 6;

// The dot only repeats what the row's title already says to a sighted user; assistive
// technology skips it.
class DecorativeDotAccessible : public QAccessibleWidget {
public:
    explicit DecorativeDotAccessible(QWidget* dot) : QAccessibleWidget(dot, QAccessible::Graphic) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* decorativeDotAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(SettingsNewBadgeDot::staticMetaObject.className())) return nullptr;
    auto* dot = qobject_cast<SettingsNewBadgeDot*>(object);
    return dot ? new DecorativeDotAccessible(dot) : nullptr;
}
}  // namespace

SettingsNewBadgeDot::SettingsNewBadgeDot(QWidget* parent) : QWidget(parent) {
    // Qt keeps accessibility factories for the process; this one is added once.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(decorativeDotAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kDiameter, kDiameter);
    parent->installEventFilter(this);
    place();
    raise();
    presence_.setChanged([this] { presenceChanged(); });
}

void SettingsNewBadgeDot::setVisible(bool visible) {
    shown_ = visible;
    // Built or changed off screen, the dot simply is there or not.
    const bool onScreen = parentWidget() && parentWidget()->isVisible();
    if (visible) {
        if (onScreen && isHidden()) presence_.restartFrom(0);
        QWidget::setVisible(true);
        if (!onScreen) presence_.jumpTo(1);
        else if (presence_.value() < 1) presence_.easeTo(1, kPresenceTime);
        return;
    }
    if (onScreen && !isHidden()) {
        presence_.easeTo(0, kPresenceTime);
        return;
    }
    presence_.jumpTo(0);
    QWidget::setVisible(false);
}

void SettingsNewBadgeDot::presenceChanged() {
    if (!shown_ && !presence_.isMoving()) QWidget::setVisible(false);
    update();
}

bool SettingsNewBadgeDot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    return QWidget::eventFilter(watched, event);
}

void SettingsNewBadgeDot::place() {
    // A child cannot draw outside its parent, so the overhang lies inside the parent's corner.
    move(parentWidget()->width() - kDiameter, 0);
}

void SettingsNewBadgeDot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 59, 48));
    const double amount = std::clamp(presence_.value(), 0.0, 1.0);
    p.setOpacity(amount);
    const double d = kDiameter * amount;
    p.drawEllipse(QRectF(QRectF(rect()).center() - QPointF(d / 2, d / 2), QSizeF(d, d)));
}

}  // namespace corvalle
