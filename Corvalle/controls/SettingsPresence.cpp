#include "Corvalle/controls/SettingsPresence.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace corvalle {

namespace {

// Draws its widget at an opacity and, for the scaling style, scaled about its centre.
class PresenceEffect : public QGraphicsEffect {
public:
    PresenceEffect(SettingsPresenceStyle style, QObject* parent) : QGraphicsEffect(parent), style_(style) {}

    void setAmount(double amount) {
        amount_ = amount;
        update();
    }

protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        if (picture.isNull() || amount_ <= 0) return;
        painter->save();
        painter->setOpacity(painter->opacity() * std::min(amount_, 1.0));
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        if (style_ == SettingsPresenceStyle::scaleAndFade) {
            const QPointF centre = QRectF(offset, picture.deviceIndependentSize()).center();
            painter->translate(centre);
            painter->scale(amount_, amount_);
            painter->translate(-centre);
        }
        painter->drawPixmap(offset, picture);
        painter->restore();
    }

private:
    SettingsPresenceStyle style_;
    double amount_ = 1;
};

}  // namespace

SettingsPresence::SettingsPresence(QWidget* widget, SettingsPresenceStyle style, SettingsSpring spring)
    : widget_(widget), style_(style), spring_(spring), motion_(widget && !widget->isHidden() ? 1 : 0) {
    motion_.setChanged([this] { apply(); });
}

void SettingsPresence::setPresent(bool present) {
    if (!widget_) return;
    const double target = present ? 1 : 0;
    if (motion_.target() != target) {
        // Judged by the parent, as the widget itself is hidden on its way in.
        if (const QWidget* parent = widget_->parentWidget()) motion_.moveTo(target, spring_, *parent);
        else motion_.jumpTo(target);
    }
    apply();
}

void SettingsPresence::enterAgain() {
    if (!widget_ || !widget_->isVisible()) return;
    motion_.restartFrom(0);
    motion_.animateTo(1, spring_);
    apply();
}

void SettingsPresence::apply() {
    if (!widget_) return;
    const double amount = std::max(0.0, motion_.value());
    const bool moving = motion_.isMoving();
    if (!moving && motion_.target() == 0) {
        widget_->setGraphicsEffect(nullptr);
        widget_->hide();
        return;
    }
    widget_->show();
    if (!moving) {
        // At rest the widget draws itself; an effect would only cost a picture per paint.
        widget_->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = dynamic_cast<PresenceEffect*>(widget_->graphicsEffect());
    if (!effect) {
        effect = new PresenceEffect(style_, widget_);
        widget_->setGraphicsEffect(effect);
    }
    effect->setAmount(amount);
}

}  // namespace corvalle
