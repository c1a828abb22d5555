#include "VaroMint_Pro/dock/window/autohide/DockAppearTransitionModifier.h"

#include "VaroMint_Pro/ui/ScaleFadeEffect.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace varomint {

DockAppearTransitionModifier::DockAppearTransitionModifier(QWidget& content, ScaleAnchor scaleAnchor)
    : QObject(&content), content_(content), scaleAnchor_(std::move(scaleAnchor)) {
    auto* effect = new ScaleFadeEffect(scaleAnchor_, nullptr);  // the content owns it
    effect_ = effect;
    content_.setGraphicsEffect(effect);
    show(0);
    content_.installEventFilter(this);
    if (content_.isVisible()) contentAppeared(currentAnimationSpeed());
}

DockAppearTransitionModifier::~DockAppearTransitionModifier() = default;

double DockAppearTransitionModifier::scale() const {
    return kUnappearedScale + (1 - kUnappearedScale) * progress_;
}

double DockAppearTransitionModifier::opacity() const { return std::clamp(progress_, 0.0, 1.0); }

void DockAppearTransitionModifier::show(double progress) {
    progress_ = progress;
    if (auto* effect = static_cast<ScaleFadeEffect*>(effect_.data())) effect->setLook(scale(), opacity());
}

void DockAppearTransitionModifier::contentAppeared(double speed) {
    if (appeared_) return;
    appeared_ = true;
    content_.removeEventFilter(this);
    const auto finish = [this] {
        show(1);
        // Drawn as it is from now on.
        if (effect_ && content_.graphicsEffect() == effect_) content_.setGraphicsEffect(nullptr);
    };
    const std::optional<SpringCurve> spring = scaledSpring(kAppearSpring, speed);
    if (!spring) return finish();
    animation_.start(*spring, [this](double p) { show(p); }, finish);
}

bool DockAppearTransitionModifier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &content_ && event->type() == QEvent::Show) contentAppeared(currentAnimationSpeed());
    return false;
}

}  // namespace varomint
