#include "VaroMint_Pro/dock/view/row/HeldRowRoom.h"

namespace varomint {

QMarginsF HeldRowRoom::follow(const QMarginsF& needed, bool resting) {
    if (resting) return held_ = needed;
    const auto grown = [this](double held, double need) { return need > held ? need + step_ : held; };
    held_ = QMarginsF(grown(held_.left(), needed.left()), grown(held_.top(), needed.top()),
                      grown(held_.right(), needed.right()), grown(held_.bottom(), needed.bottom()));
    return held_;
}

}  // namespace varomint
