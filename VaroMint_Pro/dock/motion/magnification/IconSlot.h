#pragma once

#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"

#include <QString>
#include <QUuid>

#include <cmath>
#include <cstdint>
#include <functional>

namespace varomint {

// One tile's registration with its dock's magnification. The tile fills in the identity,
// geometry and callbacks; the coordinator keeps the rest.
struct IconSlot {
    using UpdateFn = std::function<void(double scale, double nudge, double tilt, bool isNearest)>;
    using BounceFn = std::function<void(double offset, double rotation)>;

    QString id;
    QUuid ownerID;
    double centerAxis = 0;
    // Half of the extent beyond one icon: the slot covers centerAxis ± (iconSize / 2 + halfWidth).
    double halfWidth = 0;
    SlotRegion region = SlotRegion::content;
    bool magnifies = true;
    bool anchorTracksTransform = false;

    // What the tile shows.
    double lastScale = 1;
    double lastNudge = 0;
    double lastTilt = 0;
    double lastBounceOffset = 0;
    double lastBounceRotation = 0;
    bool isNearest = false;
    bool nearestNotifyPending = false;  // the flag reaches the tile with the next frame

    // Wave and hop motion.
    double bouncePhase = 0;  // radians
    double bounceScaleCurrent = 1;
    double hopStartTime = 0;  // seconds, 0 = none
    double hopEnvelope = 0;
    bool hopSustained = false;

    // The running approach.
    double springCurrentScale = 1;
    double springCurrentNudge = 0;
    double springCurrentTilt = 0;
    double springTargetScale = 1;
    double springTargetNudge = 0;
    double springTargetTilt = 0;
    bool hasSpring = false;

    std::uint64_t generation = 0;  // set by the registry

    UpdateFn onUpdate;
    BounceFn onBounceUpdate;
    std::function<void()> onEaseToRest;

    double reach(double iconSize) const { return iconSize / 2 + halfWidth; }
    // Displayed away from rest.
    bool isShownDisplaced() const {
        return std::abs(lastScale - 1) > 0.001 || std::abs(lastNudge) > 0.01 || std::abs(lastTilt) > 0.01;
    }
    bool isBounceShown() const { return std::abs(lastBounceOffset) > 0.01 || std::abs(lastBounceRotation) > 0.01; }
    bool isDisplaced() const {
        return isShownDisplaced() || std::abs(springCurrentScale - 1) > 0.001 || std::abs(springCurrentNudge) > 0.01 ||
               std::abs(springCurrentTilt) > 0.01 || isBounceShown();
    }
};

}  // namespace varomint
