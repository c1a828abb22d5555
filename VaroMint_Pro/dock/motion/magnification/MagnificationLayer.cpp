#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayer.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <algorithm>

namespace varomint {

struct MagnificationLayer::Running {
    explicit Running(platform::Platform& platform) : animation(platform) {}
    QString key;
    QTransform from;
    QTransform to;
    double progress = 0;
    Animation animation;
};

namespace {

double mix(double a, double b, double t) { return a + (b - a) * t; }

// Entry by entry: exact at both ends, and for the scales and moves of magnification the same
// path the values themselves take.
QTransform mix(const QTransform& a, const QTransform& b, double t) {
    return QTransform(mix(a.m11(), b.m11(), t), mix(a.m12(), b.m12(), t), mix(a.m13(), b.m13(), t),
                      mix(a.m21(), b.m21(), t), mix(a.m22(), b.m22(), t), mix(a.m23(), b.m23(), t),
                      mix(a.m31(), b.m31(), t), mix(a.m32(), b.m32(), t), mix(a.m33(), b.m33(), t));
}

}  // namespace

MagnificationLayer::MagnificationLayer(platform::Platform& platform) : platform_(platform) {}

MagnificationLayer::MagnificationLayer() : MagnificationLayer(platform::Platform::current()) {}

MagnificationLayer::~MagnificationLayer() = default;

void MagnificationLayer::setTransform(const QTransform& transform) {
    if (transform_ == transform) return;
    transform_ = transform;
    notify();
}

QTransform MagnificationLayer::presentationTransform() const {
    if (animations_.empty()) return transform_;
    const Running& newest = *animations_.back();
    return mix(newest.from, newest.to, newest.progress);
}

QTransform MagnificationLayer::paintTransform() const {
    if (paintTransform_ && paintTransform_->bounds == bounds && paintTransform_->anchorPoint == anchorPoint)
        return paintTransform_->transform;
    const QPointF anchor(bounds.width() * anchorPoint.x(), bounds.height() * anchorPoint.y());
    const QTransform transform = QTransform::fromTranslate(-anchor.x(), -anchor.y()) * presentationTransform() *
                                 additive_ * QTransform::fromTranslate(anchor.x(), anchor.y());
    paintTransform_ = PaintTransform{bounds, anchorPoint, transform};
    return transform;
}

void MagnificationLayer::setAdditiveTransform(const QTransform& transform) {
    if (additive_ == transform) return;
    additive_ = transform;
    notify();
}

bool MagnificationLayer::hasAnimation(const QString& key) const {
    return std::ranges::any_of(animations_, [&](const auto& r) { return r->key == key; });
}

void MagnificationLayer::addTransformSpring(const QString& key, const QTransform& from, const QTransform& to,
                                            SpringCurve spring) {
    removeAnimation(key);
    auto running = std::make_unique<Running>(platform_);
    running->key = key;
    running->from = from;
    running->to = to;
    Running* raw = running.get();
    animations_.push_back(std::move(running));
    paintTransform_.reset();  // the newest spring shows from its first value on
    raw->animation.start(
        spring,
        [this, raw](double progress) {
            raw->progress = progress;
            notify();
        },
        [this, raw] {
            // Finished animations leave the layer, as a completed layer animation does.
            std::erase_if(animations_, [raw](const auto& r) { return r.get() == raw; });
            notify();
        });
}

void MagnificationLayer::removeAnimation(const QString& key) {
    const auto before = animations_.size();
    std::erase_if(animations_, [&](const auto& r) { return r->key == key; });
    if (animations_.size() != before) notify();
}

void MagnificationLayer::notify() const {
    paintTransform_.reset();
    if (onPresentationChanged) onPresentationChanged();
}

}  // namespace varomint
