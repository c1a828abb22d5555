#include "VaroMint_Pro/dock/window/LiquidCrestDockBackground.h"

#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/ui/DockBackgroundSurface.h"
#include "VaroMint_Pro/ui/background/BackgroundImageOverlay.h"

#include <QPainter>

#include <algorithm>

namespace varomint {

LiquidCrestDockBackground::LiquidCrestDockBackground(Fields fields, MagnificationCoordinator& coordinator,
                                                     QWidget* parent)
    : QWidget(parent), fields_(std::move(fields)), coordinator_(&coordinator),
      amplitude_(0, [this](double) { update(); }), leadingGrowth_(0, [this](double) { update(); }),
      trailingGrowth_(0, [this](double) { update(); }), glow_(0, [this](double) { update(); }),
      tintMix_(1, [this](double) { update(); }), image_([this] { update(); }) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&coordinator.state(), &DockMagnificationState::changed, this, [this] {
        evaluate();
        update();
    });
}

void LiquidCrestDockBackground::placeOver(const QRectF& dockRect) {
    metrics_ = LiquidCrestSurface::metrics(fields_.config, fields_.position, dockRect.size());
    setGeometry(LiquidCrestSurface::surfaceRect(dockRect, fields_.position, metrics_).toAlignedRect());
    evaluate();
}

void LiquidCrestDockBackground::evaluate() {
    if (!coordinator_) return;
    const DockMagnificationState& st = coordinator_->state();
    const QRectF global(QWidget::mapTo(window(), QPoint(0, 0)), QSizeF(size()));
    step_ = LiquidCrestSurface::step(motion_, st, fields_.config, fields_.position, metrics_,
                                     coordinator_->viewportFrame(), global);
    const LiquidCrestBarShape target =
        LiquidCrestSurface::shape(step_, st, fields_.cornerRadius, fields_.position, metrics_);
    const RestKey key{st.elasticEaseSession(), st.contentPosition().has_value() && !st.isPaused()};
    const bool glide = restKey_ && *restKey_ != key;
    // Another nearest icon: its tint fades in over the one shown so far.
    if (restKey_ && st.nearestSlotId() != tintSlot_) {
        tintFrom_ = currentTint();
        tintMix_.set(0);
        tintMix_.spring(1, kTintSpring);
    }
    tintSlot_ = st.nearestSlotId();
    restKey_ = key;
    const auto move = [&](AnimatedValue& value, double to) {
        if (glide)
            value.spring(to, kRestSpring);
        else if (!value.isAnimating())
            value.set(to);
    };
    move(amplitude_, target.crestAmplitude);
    move(leadingGrowth_, target.leadingGrowth);
    move(trailingGrowth_, target.trailingGrowth);
    move(glow_, step_.engagement);
}

LiquidCrestBarShape LiquidCrestDockBackground::currentShape() const {
    LiquidCrestBarShape shape{.cornerRadius = fields_.cornerRadius,
                              .dockPosition = fields_.position,
                              .crestCenter = step_.center,
                              .crestAmplitude = amplitude_.value(),
                              .crestHalfWidth = metrics_.crestHalfWidth,
                              .rippleWavelength = metrics_.rippleWavelength,
                              .leadingGrowth = leadingGrowth_.value(),
                              .trailingGrowth = trailingGrowth_.value(),
                              .crossHeadroom = metrics_.crossHeadroom,
                              .lateralPad = metrics_.lateralPad};
    return shape;
}

void LiquidCrestDockBackground::paintEvent(QPaintEvent*) {
    if (!coordinator_) return;
    const ColorScheme scheme = systemColorScheme();
    const DockBackgroundSurfaceModel model = fields_.configuration.surfaceModel(DockBackgroundSurface::dock);
    const DockBackgroundLook look{.cornerRadius = fields_.cornerRadius,
                                  .model = model,
                                  .scheme = scheme,
                                  .glass = fields_.glass ? DockBackgroundGlass::lookUp(*fields_.glass, model)
                                                        : DockBackgroundGlass{},
                                  .translucent = true};
    QPainter p(this);
    const LiquidCrestBarShape shape = currentShape();
    LiquidCrestSurface::paint(p, QRectF(rect()), shape, glow_.value(), look, currentTint());
    // The user's image in the bar, under the glow; like everything else, only on glass.
    if (look.glass.glass && image_.cachedImage()) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipPath(shape.path(QRectF(rect())));
        BackgroundImageOverlay::paint(p, QRectF(rect()), *image_.cachedImage(), fields_.backgroundImageOpacity,
                                      fields_.backgroundImageScale);
        p.restore();
    }
}

void LiquidCrestDockBackground::showEvent(QShowEvent*) { image_.loadImage(fields_.backgroundImagePath); }

std::optional<QColor> LiquidCrestDockBackground::tintOf(const std::optional<QString>& id) const {
    if (!coordinator_ || !id) return std::nullopt;
    const auto it = coordinator_->iconGlowTints.constFind(*id);
    if (it == coordinator_->iconGlowTints.cend()) return std::nullopt;
    return *it;
}

std::optional<QColor> LiquidCrestDockBackground::currentTint() const {
    return crossFadedTint(tintFrom_, tintOf(tintSlot_), tintMix_.value());
}

std::optional<QColor> LiquidCrestDockBackground::crossFadedTint(const std::optional<QColor>& from,
                                                                const std::optional<QColor>& to, double progress) {
    if (!from && !to) return std::nullopt;
    const double t = std::clamp(progress, 0.0, 1.0);
    const auto clear = [](QColor c) {
        c.setAlphaF(0);
        return c;
    };
    const QColor a = from ? *from : clear(*to), b = to ? *to : clear(*from);
    if (t >= 1) return b;
    const auto mix = [t](float x, float y) { return x + (y - x) * float(t); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}

}  // namespace varomint
