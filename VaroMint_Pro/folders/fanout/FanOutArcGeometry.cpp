#include "VaroMint_Pro/folders/fanout/FanOutArcGeometry.h"

#include "VaroMint_Pro/settings/keys/AppearanceRules.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace fanout {

double frameMargin() { return kStepGap + fixedDockEdgeGap(); }

double labelAllowance(DockPosition position, bool hasLabels) {
    if (!hasLabels) return 0;
    return isVertical(position) ? kVerticalDockLabelAllowance : kHorizontalDockLabelAllowance;
}

double screenScale(std::optional<double> backingScaleFactor) {
    const double scale = backingScaleFactor.value_or(1);
    return std::isfinite(scale) ? std::max(scale, 1.0) : 1.0;
}

FanOutArcReach arcReach(double iconSize, int count) {
    const double radius = (iconSize + kStepGap) * std::max(count - 1, 0);
    const double theta = kSpread * M_PI / 360;
    return {radius, radius * std::cos(theta), radius * std::sin(theta)};
}

QSizeF frameSize(const FanOutLayoutInputs& inputs) {
    const double s = inputs.iconSize;
    const FanOutArcReach reach = arcReach(s, inputs.count);
    const double across = s + 2 * (inputs.labelAllowance + reach.sideways + frameMargin());
    const double along = reach.alongAxis + s + kDockSideInset + frameMargin();
    return isVertical(inputs.dockPosition) ? QSizeF(along, across) : QSizeF(across, along);
}

FanOutItemConfiguration itemConfiguration(DockPosition position, double iconSize, int index, int count) {
    const double angle = count > 1 ? index * kSpread / (count - 1) - kSpread / 2 : 0;
    const double radius = (iconSize + kStepGap) * index;
    const double phi = angle * M_PI / 180;
    const double along = radius * std::cos(phi);
    const double sideways = radius * std::sin(phi);
    QPointF offset;
    switch (position) {
    case DockPosition::bottom: offset = {sideways, -along}; break;
    case DockPosition::top: offset = {sideways, along}; break;
    case DockPosition::left: offset = {along, sideways}; break;
    case DockPosition::right: offset = {-along, sideways}; break;
    }
    const double t = double(index) / std::max(count - 1, 1);
    return {offset, kRotationFactor * angle, 1 - kScaleFalloff * t, 1 - kOpacityFalloff * t};
}

QPointF fanOrigin(const FanOutLayoutInputs& inputs) {
    const QSizeF frame = frameSize(inputs);
    const double half = inputs.iconSize / 2;
    const auto centred = [&](double extent) { return std::min(extent - half, std::max(half, extent / 2 + inputs.shift)); };
    switch (inputs.dockPosition) {
    case DockPosition::bottom: return {centred(frame.width()), frame.height() - kDockSideInset - half};
    case DockPosition::top: return {centred(frame.width()), kDockSideInset + half};
    case DockPosition::left: return {kDockSideInset + half, centred(frame.height())};
    case DockPosition::right: return {frame.width() - kDockSideInset - half, centred(frame.height())};
    }
    return {};
}

QPointF anchoredPoint(const FanOutLayoutInputs& inputs, QPointF offset) { return fanOrigin(inputs) + offset; }

QPointF collapsedPoint(const FanOutLayoutInputs& inputs) {
    QPointF towardDock;
    switch (inputs.dockPosition) {
    case DockPosition::bottom: towardDock = {0, kCollapsedPileOffset}; break;
    case DockPosition::top: towardDock = {0, -kCollapsedPileOffset}; break;
    case DockPosition::left: towardDock = {-kCollapsedPileOffset, 0}; break;
    case DockPosition::right: towardDock = {kCollapsedPileOffset, 0}; break;
    }
    return anchoredPoint(inputs, towardDock);
}

QPointF snappedToPixels(QPointF point, double scale) {
    // std::round takes halves away from zero.
    return {std::round(point.x() * scale) / scale, std::round(point.y() * scale) / scale};
}

double entryDelay(int index, int count) { return count >= 2 ? index * kStaggerSeconds / (count - 1) : 0; }

double zIndexValue(int index, int count, bool isHovered) { return isHovered ? count + 1 : count - index; }

FanOutLabelPlacement labelPlacement(DockPosition position, double iconSize) {
    if (isVertical(position)) return {UnitPoint::top(), UnitPoint::top(), QSizeF(0, iconSize + kLabelGap)};
    return {UnitPoint::leading(), UnitPoint::leading(), QSizeF(iconSize + kLabelGap, 0)};
}

}  // namespace fanout

QPointF FanOutSlotPlacement::position(double p) const {
    return collapsedPosition + (expandedPosition - collapsedPosition) * p;
}

double FanOutSlotPlacement::scale(double p) const {
    return fanout::kCollapsedScale + (config.scale - fanout::kCollapsedScale) * p;
}

double FanOutSlotPlacement::rotation(double p) const {
    const double collapsed = fanout::kCollapsedRotationFactor * config.rotation;
    return collapsed + (config.rotation - collapsed) * p;
}

double FanOutSlotPlacement::opacity(double p) const { return std::clamp(config.opacity * p, 0.0, 1.0); }

FanOutSlotPlacement FanOutSlotPlacement::make(const FanOutLayoutInputs& inputs, int index, bool isExpanded,
                                              bool isHovered, std::optional<QString> labelText) {
    FanOutSlotPlacement placement;
    placement.isExpanded = isExpanded;
    placement.isHovered = isHovered;
    placement.config = fanout::itemConfiguration(inputs.dockPosition, inputs.iconSize, index, inputs.count);
    placement.collapsedPosition = fanout::snappedToPixels(fanout::collapsedPoint(inputs), inputs.screenScale);
    placement.expandedPosition =
        fanout::snappedToPixels(fanout::anchoredPoint(inputs, placement.config.offset), inputs.screenScale);
    placement.entryDelay = fanout::entryDelay(index, inputs.count);
    placement.zIndexValue = fanout::zIndexValue(index, inputs.count, isHovered);
    placement.labelText = std::move(labelText);
    const FanOutLabelPlacement label = fanout::labelPlacement(inputs.dockPosition, inputs.iconSize);
    placement.labelAlignment = label.alignment;
    placement.labelScaleAnchor = label.scaleAnchor;
    placement.labelOffset = label.offset;
    return placement;
}

}  // namespace varomint
