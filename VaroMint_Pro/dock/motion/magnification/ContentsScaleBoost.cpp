#include "VaroMint_Pro/dock/motion/magnification/ContentsScaleBoost.h"

#include "VaroMint_Pro/ui/MagnificationContentsScaleBoostable.h"
#include "VaroMint_Pro/ui/MagnificationRenderDensityAdjustable.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr double kScaleWithoutWindow = 2;
constexpr double kScaleTolerance = 0.01;
constexpr double kLargestBoostedDisplayScale = 3;

template <typename Visit>
void walkFirstConformers(QWidget* widget, const Visit& visit) {
    if (!widget || visit(widget)) return;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) walkFirstConformers(child, visit);
}

}  // namespace

double ContentsScaleBoost::boostScale(double boost, std::optional<double> backingScale) {
    return std::max(boost, 1.0) * backingScale.value_or(kScaleWithoutWindow);
}

bool ContentsScaleBoost::needsRescale(double current, double target) {
    return !(std::abs(current - target) <= kScaleTolerance);
}

double ContentsScaleBoost::boostedDisplayScale(double boost, double displayScale) {
    if (!isBoosted(boost)) return displayScale;
    const double g = std::ceil(boost * displayScale);
    if (!std::isfinite(g)) return displayScale;
    return std::min(g, std::max(displayScale, kLargestBoostedDisplayScale));
}

void ContentsScaleBoost::applyToViews(QWidget* root, double scale) {
    walkFirstConformers(root, [scale](QWidget* w) {
        auto* boostable = dynamic_cast<MagnificationContentsScaleBoostable*>(w);
        if (boostable) boostable->boostContentsScale(scale);
        return boostable != nullptr;
    });
}

void ContentsScaleBoost::applyRenderDensity(QWidget* root, bool active, double scale) {
    walkFirstConformers(root, [active, scale](QWidget* w) {
        auto* adjustable = dynamic_cast<MagnificationRenderDensityAdjustable*>(w);
        if (!adjustable) return false;
        if (active) adjustable->updateMagnifiedDensityTarget(scale);
        else adjustable->scheduleDensityRelease();
        return true;
    });
}

}  // namespace varomint
