#include "VaroMint_Pro/dock/icons/RaisedIconModifier.h"

#include <algorithm>

namespace varomint {

SpringCurve RaisedIconModifier::risingSpring() { return SpringCurve::physical(1, 500, 25); }

SpringCurve RaisedIconModifier::settlingSpring() { return SpringCurve::physical(1, 400, 30); }

RaisedIconModifier::Look RaisedIconModifier::lookAt(double p) {
    // The shadow cannot go below none when the settling spring dips under flat.
    const double shadow = std::max(0.0, p);
    return {.scale = 1 + (kRaisedScale - 1) * p,
            .shadowOpacity = kShadowOpacity * shadow,
            .shadowRadius = kShadowRadius * shadow,
            .shadowOffsetY = kShadowOffsetY * shadow};
}

RaisedIconModifier::RaisedIconModifier(bool isRaised, QObject* parent)
    : QObject(parent), raised_(isRaised), progress_(isRaised ? 1 : 0, [this](double) { emit lookChanged(); }) {}

void RaisedIconModifier::setRaised(bool isRaised) {
    if (isRaised == raised_) return;
    raised_ = isRaised;
    progress_.spring(isRaised ? 1 : 0, isRaised ? risingSpring() : settlingSpring());
}

}  // namespace varomint
