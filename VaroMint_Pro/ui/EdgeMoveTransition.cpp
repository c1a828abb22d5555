#include "VaroMint_Pro/ui/EdgeMoveTransition.h"

#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace varomint {

namespace {

// Draws its view at the transition's opacity, raised by the part of its height still to come.
class EdgeMoveEffect final : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

    void setAmount(double amount) {
        if (amount == amount_) return;
        amount_ = amount;
        updateBoundingRect();
        update();
    }

    QRectF boundingRectFor(const QRectF& rect) const override { return rect.united(rect.translated(0, -rect.height())); }

protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        const double shown = std::clamp(amount_, 0.0, 1.0);
        if (picture.isNull() || shown <= 0) return;
        painter->save();
        painter->setOpacity(painter->opacity() * shown);
        const double rise = (1 - amount_) * picture.deviceIndependentSize().height();
        painter->drawPixmap(QPointF(offset) - QPointF(0, rise), picture);
        painter->restore();
    }

private:
    double amount_ = 1;
};

constexpr const char* kName = "edgeMoveTransition";

}  // namespace

EdgeMoveTransition::EdgeMoveTransition(QWidget* view) : QObject(view), view_(view) {
    setObjectName(QLatin1String(kName));
}

EdgeMoveTransition* EdgeMoveTransition::find(const QWidget* view) {
    return view ? view->findChild<EdgeMoveTransition*>(QLatin1String(kName), Qt::FindDirectChildrenOnly) : nullptr;
}

EdgeMoveTransition* EdgeMoveTransition::of(QWidget* view) {
    if (EdgeMoveTransition* found = find(view)) return found;
    return new EdgeMoveTransition(view);
}

void EdgeMoveTransition::enter(QWidget* view, std::optional<SpringCurve> spring) {
    if (!view) return;
    EdgeMoveTransition* transition = of(view);
    if (transition->target_ == 1 && !transition->motion_.isRunning()) transition->amount_ = 0;
    view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    view->show();
    transition->run(1, spring);
}

void EdgeMoveTransition::leave(QWidget* view, std::optional<SpringCurve> spring) {
    if (!view) return;
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (QWidget* focused = QApplication::focusWidget(); focused && (focused == view || view->isAncestorOf(focused)))
        focused->clearFocus();
    of(view)->run(0, spring);
}

void EdgeMoveTransition::endLeaving(QWidget* parent) {
    if (!parent) return;
    for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (isLeaving(child)) retireWidget(child);
}

double EdgeMoveTransition::amount(const QWidget* view) {
    const EdgeMoveTransition* transition = find(view);
    return transition ? std::clamp(transition->amount_, 0.0, 1.0) : 1.0;
}

bool EdgeMoveTransition::isLeaving(const QWidget* view) {
    const EdgeMoveTransition* transition = find(view);
    return transition && transition->target_ == 0;
}

void EdgeMoveTransition::run(double target, std::optional<SpringCurve> spring) {
    target_ = target;
    // Judged by the parent: a view on its way in may not be drawn yet.
    const QWidget* shownBy = view_->parentWidget() ? view_->parentWidget() : view_;
    if (!spring || !shownBy->isVisible()) {
        motion_.stop();
        amount_ = target;
        finish();
        return;
    }
    if (!dynamic_cast<EdgeMoveEffect*>(view_->graphicsEffect())) view_->setGraphicsEffect(new EdgeMoveEffect(view_));
    apply();
    springTo(motion_, *spring, amount_, target, [this] { apply(); }, [this] { finish(); }, 1.0);
}

void EdgeMoveTransition::apply() {
    if (auto* effect = dynamic_cast<EdgeMoveEffect*>(view_->graphicsEffect())) effect->setAmount(amount_);
}

void EdgeMoveTransition::finish() {
    // At rest the view draws itself; an effect would only cost a picture per paint.
    view_->setGraphicsEffect(nullptr);
    if (target_ == 0) retireWidget(view_);
}

}  // namespace varomint
