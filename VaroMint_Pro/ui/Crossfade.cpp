#include "VaroMint_Pro/ui/Crossfade.h"

#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QEasingCurve>

namespace varomint {

namespace {

using Seconds = std::chrono::duration<double>;

// The same image object: QImage copies share their data until one is written.
bool sameImage(const std::optional<QImage>& a, const std::optional<QImage>& b) {
    return a && b && a->cacheKey() == b->cacheKey();
}

}  // namespace

Crossfade::Crossfade(platform::Platform& platform, double duration) : platform_(platform), duration_(duration) {}

Crossfade::~Crossfade() = default;

void Crossfade::appear(const std::optional<QImage>& image) {
    image_ = image;
    displayed_ = image;
    previous_.reset();
    fadeStart_.reset();
}

void Crossfade::setIdentity(const QVariant& identity) {
    if (identity == identity_) return;
    identity_ = identity;
    beginCrossfade();
}

void Crossfade::beginCrossfade() {
    if (!image_ || sameImage(displayed_, image_)) {
        previous_.reset();
        fadeStart_.reset();
        displayed_ = image_;
        return;
    }
    previous_ = displayed_;
    displayed_ = image_;
    const double speed = Defaults(platform_.defaults().standard()).get(SettingsKeys::globalAnimationSpeed());
    const std::optional<double> length = scaledAnimationDuration(duration_, speed);
    if (length && *length > 0) {
        fadeStart_ = platform_.clock().uptime();
        fadeLength_ = std::chrono::duration_cast<std::chrono::nanoseconds>(Seconds(*length));
    } else {
        fadeStart_.reset();  // opaque at once
    }
    const quint64 token = ++crossfadeToken_;
    // Not scaled by the speed setting: the image underneath goes when the built fade would end.
    const auto cleanUp = std::chrono::duration_cast<std::chrono::nanoseconds>(Seconds(duration_)) + kCleanUpSlack;
    platform_.executor().main().postAfter(cleanUp, [this, token, weak = std::weak_ptr<bool>(alive_)] {
        if (!weak.lock() || token != crossfadeToken_) return;
        previous_.reset();
    });
}

bool Crossfade::isFading() const {
    return fadeStart_ && platform_.clock().uptime() - *fadeStart_ < fadeLength_;
}

double Crossfade::opacity() const {
    if (!fadeStart_) return 1.0;
    const double t = Seconds(platform_.clock().uptime() - *fadeStart_).count() / Seconds(fadeLength_).count();
    if (t >= 1) return 1.0;
    return QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(std::max(t, 0.0));
}

}  // namespace varomint
