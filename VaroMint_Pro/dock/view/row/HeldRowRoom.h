#pragma once

#include <QMarginsF>

namespace varomint {

// Room kept around the row for what the magnification lets overflow it. While the magnification
// spreads the row's ends the room only grows, a step beyond what is needed at a time, so that a
// frame of magnification neither moves the row in its window nor resizes it (either would draw
// every tile again); at rest the room is exactly what is needed.
class HeldRowRoom {
public:
    explicit HeldRowRoom(double step) : step_(step) {}

    // The room to keep when `needed` is asked for; `resting` gives up what is held beyond it.
    QMarginsF follow(const QMarginsF& needed, bool resting);
    const QMarginsF& held() const { return held_; }
    void setStep(double step) { step_ = step; }

private:
    double step_;
    QMarginsF held_;
};

}  // namespace varomint
