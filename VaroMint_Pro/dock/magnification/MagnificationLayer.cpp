#include "VaroMint_Pro/dock/magnification/MagnificationLayer.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <algorithm>

namespace varomint {

struct MagnificationLayer::Running {
    explicit Running(platform::Platform& platform) : animation(platform) {}
    QString key;
    QMatrix4x4 from;
    QMatrix4x4 to;
    double progress = 0;
    Animation animation;
};

namespace {

QMatrix4x4 mix(const QMatrix4x4& from, const QMatrix4x4& to, double t) {
    QMatrix4x4 out;
    const float* a = from.constData();
    const float* b = to.constData();
    float* o = out.data();
    for (int i = 0; i < 16; ++i) o[i] = float(a[i] + (b[i] - a[i]) * t);
    return out;
}

}  // namespace

MagnificationLayer::MagnificationLayer(platform::Platform& platform) : platform_(platform) {}

MagnificationLayer::MagnificationLayer() : MagnificationLayer(platform::Platform::current()) {}

MagnificationLayer::~MagnificationLayer() = default;

void MagnificationLayer::setTransform(const QMatrix4x4& transform) {
    if (transform_ == transform) return;
    transform_ = transform;
    notify();
}

QMatrix4x4 MagnificationLayer::presentationTransform() const {
    if (animations_.empty()) return transform_;
    const Running& newest = *animations_.back();
    return mix(newest.from, newest.to, newest.progress);
}

QTransform MagnificationLayer::paintTransform() const {
    const QPointF anchor(bounds.width() * anchorPoint.x(), bounds.height() * anchorPoint.y());
    QMatrix4x4 m;
    m.translate(float(anchor.x()), float(anchor.y()));
    m *= presentationTransform();
    m.translate(float(-anchor.x()), float(-anchor.y()));
    return m.toTransform();
}

bool MagnificationLayer::hasAnimation(const QString& key) const {
    return std::ranges::any_of(animations_, [&](const auto& r) { return r->key == key; });
}

void MagnificationLayer::addTransformSpring(const QString& key, const QMatrix4x4& from, const QMatrix4x4& to,
                                            SpringCurve spring) {
    removeAnimation(key);
    auto running = std::make_unique<Running>(platform_);
    running->key = key;
    running->from = from;
    running->to = to;
    Running* raw = running.get();
    animations_.push_back(std::move(running));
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
    if (onPresentationChanged) onPresentationChanged();
}

}  // namespace varomint
