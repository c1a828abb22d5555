#include "VaroMint_Pro/panels/PanelPresentationEffect.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/panels/PanelPresentationState.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/ui/Geometry.h"

#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {

constexpr double kScaleEntry = 0.62;
constexpr double kScaleMorph = 0.8;
constexpr double kSlideEntry = 16;
constexpr double kSlideMorph = 10;
constexpr double kMorphExitSeconds = 0.08;
constexpr double kPresentedSlackSeconds = 0.04;

void run(Animation& animation, double base, TimingCurve curve, double& progress, double target,
         const std::function<void()>& redraw) {
    const std::optional<platform::Duration> d = scaledAnimationDuration(seconds(base), currentAnimationSpeed());
    const double from = progress;
    if (!d) {
        animation.stop();
        progress = target;
        redraw();
        return;
    }
    animation.start(*d, curve, [&progress, from, target, redraw](double p) {
        progress = from + (target - from) * p;
        redraw();
    });
}

}  // namespace

PresentationValues initialPresentationValues(PanelPresentationStyle style, bool animates, std::optional<UnitPoint> morph,
                                             UnitPoint scaleAnchor) {
    PresentationValues v;
    v.anchor = morph.value_or(scaleAnchor);
    if (!animates) return v;
    if (style == PanelPresentationStyle::scale) v.scale = morph ? kScaleMorph : kScaleEntry;
    if (style == PanelPresentationStyle::slide) {
        const double d = morph ? kSlideMorph : kSlideEntry;
        if (v.anchor == UnitPoint::top()) v.offset = {0, -d};
        else if (v.anchor == UnitPoint::leading()) v.offset = {-d, 0};
        else if (v.anchor == UnitPoint::trailing()) v.offset = {d, 0};
        else v.offset = {0, d};
    }
    if (style != PanelPresentationStyle::instant) v.opacity = 0;
    return v;
}

PanelPresentationEffect::PanelPresentationEffect(PanelPresentationState* state, Options options, QObject* parent)
    : QGraphicsEffect(parent), state_(state), options_(std::move(options)) {
    if (!state_) return;
    connect(state_, &PanelPresentationState::presentationReadyChanged, this, [this] {
        if (animatesStyle()) present();
    });
    connect(state_, &PanelPresentationState::dismissingChanged, this, [this](bool dismissing) {
        if (dismissing && animatesStyle()) dismiss();
    });
}

PanelPresentationEffect::~PanelPresentationEffect() { presentedCallback_.cancel(); }

bool PanelPresentationEffect::animatesStyle() const {
    return options_.animates && options_.style != PanelPresentationStyle::instant;
}

void PanelPresentationEffect::appear() {
    if (!animatesStyle()) {
        presentActive_ = opacityActive_ = true;
        presentProgress_ = opacityProgress_ = 1;
        update();
        if (options_.onPresented) options_.onPresented();
        return;
    }
    present();
}

void PanelPresentationEffect::present() {
    if (!state_ || !state_->isPresentationReady() || opacityActive_ || presentActive_) return;
    const double d = options_.presentationSpeed;
    opacityActive_ = true;
    presentActive_ = true;
    auto redraw = [this] { update(); };
    run(opacityAnimation_, 0.54 * d, TimingCurve::easeOut(), opacityProgress_, 1, redraw);
    run(presentAnimation_, d, TimingCurve::panelFrame(), presentProgress_, 1, redraw);
    if (options_.onPresented) {
        const double speed = currentAnimationSpeed();
        const double delay = skipsAnimation(speed) ? kPresentedSlackSeconds
                                                   : (scaledAnimationDuration(d, speed).value_or(0) + kPresentedSlackSeconds);
        presentedCallback_.cancel();
        QPointer<PanelPresentationEffect> self(this);
        presentedCallback_ = platform::Platform::current().executor().main().postAfter(seconds(delay), [self] {
            if (self && self->options_.onPresented) self->options_.onPresented();
        });
    }
}

void PanelPresentationEffect::dismiss() {
    const double d = options_.presentationSpeed;
    opacityActive_ = false;
    presentActive_ = false;
    auto redraw = [this] { update(); };
    if (state_ && state_->morphAnchor()) {
        run(opacityAnimation_, kMorphExitSeconds, TimingCurve::easeIn(), opacityProgress_, 0, redraw);
        run(presentAnimation_, kMorphExitSeconds, TimingCurve::easeIn(), presentProgress_, 0, redraw);
        return;
    }
    run(opacityAnimation_, 0.46 * d, TimingCurve::easeIn(), opacityProgress_, 0, redraw);
    run(presentAnimation_, 0.62 * d, TimingCurve::panelExit(), presentProgress_, 0, redraw);
}

PresentationValues PanelPresentationEffect::currentValues() const {
    const PresentationValues initial = initialPresentationValues(
        options_.style, options_.animates, state_ ? state_->morphAnchor() : std::nullopt, options_.scaleAnchor);
    PresentationValues v = initial;
    v.scale = initial.scale + (1 - initial.scale) * presentProgress_;
    v.offset = initial.offset * (1 - presentProgress_);
    v.opacity = initial.opacity + (1 - initial.opacity) * opacityProgress_;
    return v;
}

void PanelPresentationEffect::setClipRadius(double radius) {
    options_.clipRadius = radius;
    update();
}

void PanelPresentationEffect::draw(QPainter* painter) {
    const PresentationValues v = currentValues();
    if (v.opacity <= 0) return;
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    const QRectF bounds(offset, source.deviceIndependentSize());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(painter->opacity() * v.opacity);
    const QPointF a = geometry::pointAt(bounds, v.anchor);
    painter->translate(v.offset + a);
    painter->scale(v.scale, v.scale);
    painter->translate(-a);
    if (options_.clipRadius > 0) painter->setClipPath(geometry::continuousRoundedRect(bounds, options_.clipRadius));
    painter->drawPixmap(offset, source);
    painter->restore();
}

}  // namespace varomint
