#include "VaroMint_Pro/nowplaying/controls/MediaControlButton.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/MediaButtonStyle.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varomint {

MediaControlButton::MediaControlButton(QString systemName, bool isPrimary, bool isHighlighted, bool showBackground,
                                       QWidget* parent)
    : QAbstractButton(parent), systemName_(std::move(systemName)), primary_(isPrimary), highlighted_(isHighlighted) {
    setFocusPolicy(Qt::NoFocus);
    style_ = new MediaButtonStyle(*this, {.isHovering = {.get = [this] { return hovering_; },
                                                         .set = [this](const bool& v) {
                                                             hovering_ = v;
                                                             update();
                                                         }},
                                          .isPressed = std::nullopt,
                                          .hoverSize = kHoverSize,
                                          .showBackground = showBackground});
    setFixedSize(sizeHint());
}

QSizeF MediaControlButton::labelSize(bool isPrimary) { return {isPrimary ? 32.0 : 24.0, 28.0}; }

SystemTextStyle MediaControlButton::symbolStyle(bool isPrimary) {
    return isPrimary ? SystemTextStyle::title1 : SystemTextStyle::title2;
}

void MediaControlButton::setSystemName(QString systemName) {
    if (systemName_ == systemName) return;
    systemName_ = std::move(systemName);
    update();
}

void MediaControlButton::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    update();
}

double MediaControlButton::bounceScale(double t) {
    constexpr double kDepth = 0.25;
    constexpr double kPeriod = 0.35;
    constexpr double kDecay = 0.12;
    if (t <= 0 || t >= kBounceSeconds) return 1;
    return 1 - kDepth * std::exp(-t / kDecay) * std::sin(2 * std::numbers::pi * t / kPeriod);
}

void MediaControlButton::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    ++bounces_;
    const auto duration = scaledAnimationDuration(seconds(kBounceSeconds), currentAnimationSpeed());
    if (!duration) return;
    bounce_.start(
        *duration, [](double linear) { return linear; },
        [this](double progress) {
            symbolScale_ = bounceScale(progress * kBounceSeconds);
            update();
        });
}

QRectF MediaControlButton::labelRect() const {
    QRectF label(QPointF(), labelSize(primary_));
    label.moveCenter(QRectF(rect()).center());
    return label;
}

QSize MediaControlButton::sizeHint() const {
    const QSizeF label = labelSize(primary_);
    const double side = style_->showsBackground() ? kHoverSize : 0;
    return {int(std::ceil(std::max(label.width(), side))), int(std::ceil(std::max(label.height(), side)))};
}

bool MediaControlButton::hitButton(const QPoint& pos) const { return labelRect().contains(pos); }

void MediaControlButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor primary = primaryColor(panelColorScheme());
    const QRectF label = labelRect();
    style_->paintBackground(p, label, primary);
    style_->applyScale(p, label);
    const QPointF centre = label.center();
    p.translate(centre);
    p.scale(symbolScale_, symbolScale_);
    p.translate(-centre);
    const double side = systemFontSize(symbolStyle(primary_));
    const QColor color = MediaButtonStyle::symbolColor(highlighted_, hovering_, primary);
    const QImage image = platform::Platform::current().symbols().image(
        systemName_, {.pointSize = side, .color = color, .scale = devicePixelRatioF()});
    p.drawImage(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), image);
}

}  // namespace varomint
