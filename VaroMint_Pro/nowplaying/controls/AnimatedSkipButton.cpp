#include "VaroMint_Pro/nowplaying/controls/AnimatedSkipButton.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/MediaButtonStyle.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace varomint {

namespace {

const QString kArrowSymbol = QStringLiteral("arrowtriangle.right.fill");
constexpr double kArrowSpacing = -4;
constexpr SpringCurve kPhaseSpring{0.4, 0.85};
constexpr SpringCurve kScaleSpring{0.32, 0.78};

}  // namespace

AnimatedSkipButton::AnimatedSkipButton(SkipDirection direction, bool showBackground, QWidget* parent)
    : QAbstractButton(parent),
      direction_(direction),
      showBackground_(showBackground),
      animationID_(QUuid::createUuid()),
      scale_(1, [this](double) { update(); }),
      transition_(1, [this](double) { update(); }) {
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
    // Connected before any caller, so the sequence starts before the caller's action runs.
    connect(this, &QAbstractButton::clicked, this, &AnimatedSkipButton::runPressSequence);
}

AnimatedSkipButton::~AnimatedSkipButton() { cancelSequence(); }

QRectF AnimatedSkipButton::labelRect() const {
    QRectF label(0, 0, kLabelWidth, kLabelHeight);
    label.moveCenter(QRectF(rect()).center());
    return label;
}

QSize AnimatedSkipButton::sizeHint() const {
    const double margin = showBackground_ ? kBackgroundMargin : 0;
    const double side = showBackground_ ? kHoverSize : 0;
    return {int(std::ceil(std::max(kLabelWidth + 2 * margin, side))), int(std::ceil(std::max(kLabelHeight, side)))};
}

bool AnimatedSkipButton::hitButton(const QPoint& pos) const {
    const double margin = showBackground_ ? kBackgroundMargin : 0;
    return labelRect().adjusted(-margin, 0, margin, 0).contains(pos);
}

void AnimatedSkipButton::cancelSequence() {
    sequence_.cancel();
    sequence_ = {};
}

void AnimatedSkipButton::runPressSequence() {
    cancelSequence();
    // Fresh arrows at rest: whatever was still moving is replaced at once.
    animationID_ = QUuid::createUuid();
    scale_.set(1);
    transition_.set(1);
    update();
    platform::Queue& main = platform::Platform::current().executor().main();
    sequence_ = main.postAfter(16ms, [this, &main] {
        ++phase_;
        transition_.set(0);
        transition_.spring(1, kPhaseSpring);
        scale_.spring(kPressedScale, kScaleSpring);
        sequence_ = main.postAfter(100ms, [this] {
            sequence_ = {};
            scale_.spring(1, kScaleSpring);
        });
    });
}

void AnimatedSkipButton::paintArrows(QPainter& painter, const QRectF& label) {
    const double side = systemFontSize(SystemTextStyle::title3);
    const QColor color = MediaButtonStyle::symbolColor(false, hovering_, primaryColor(panelColorScheme()));
    const QImage arrow = platform::Platform::current().symbols().image(
        kArrowSymbol, {.pointSize = side, .color = color, .scale = devicePixelRatioF()});
    // The pair at rest, centred in the frame.
    const double pitch = side + kArrowSpacing;
    const QPointF centre = label.center();
    const double firstX = centre.x() - pitch / 2 - side / 2;
    const double top = centre.y() - side / 2;
    // Half an arrow's width keeps the moving arrows mostly within the frame, which a widget
    // cannot paint beyond.
    const double travel = side / 2;
    const auto draw = [&](int index, double opacity, double offset, double scale, bool anchorTrailing) {
        if (opacity <= 0 || scale <= 0) return;
        QRectF box(firstX + index * pitch + offset, top, side, side);
        const double anchorX = anchorTrailing ? box.right() : box.left();
        QRectF scaled(0, 0, side * scale, side * scale);
        scaled.moveCenter(box.center());
        scaled.moveLeft(anchorTrailing ? anchorX - scaled.width() : anchorX);
        painter.setOpacity(std::clamp(opacity, 0.0, 1.0));
        painter.drawImage(scaled, arrow);
    };
    const double t = transition_.value();
    const double in = std::clamp(t, 0.0, 1.0);
    if (t < 1) {
        // The previous generation leaves to the trailing edge.
        draw(0, 1 - in, t * travel, 1, false);
        draw(1, 1 - in, t * travel, 1 - in, true);
    }
    // The new generation comes in from the leading edge, the first growing from its leading edge.
    draw(0, in, -(1 - t) * travel, in, false);
    draw(1, in, -(1 - t) * travel, 1, false);
    painter.setOpacity(1);
}

void AnimatedSkipButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF label = labelRect();
    style_->paintBackground(p, label, primaryColor(panelColorScheme()));
    style_->applyScale(p, label);
    const QPointF centre = label.center();
    p.translate(centre);
    p.scale(direction_ == SkipDirection::backward ? -scale_.value() : scale_.value(), scale_.value());
    p.translate(-centre);
    paintArrows(p, label);
}

}  // namespace varomint
