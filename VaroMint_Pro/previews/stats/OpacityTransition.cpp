#include "VaroMint_Pro/previews/stats/OpacityTransition.h"

namespace varomint {

OpacityTransition::OpacityTransition(QWidget* view) : QObject(view), view_(view) {}

void OpacityTransition::fadeTo(double target, std::function<void()> done) {
    const double from = opacity_;
    const platform::Duration duration =
        scaledAnimationDuration(seconds(kBaseSeconds), currentAnimationSpeed()).value_or(platform::Duration{0});
    QPointer<OpacityTransition> self(this);
    animation_.start(
        duration, TimingCurve::easeIn(),
        [self, from, target](double progress) {
            if (!self) return;
            self->opacity_ = from + (target - from) * progress;
            if (self->view_) self->view_->update();
        },
        [self, done = std::move(done)] {
            if (self && done) done();
        });
}

}  // namespace varomint
