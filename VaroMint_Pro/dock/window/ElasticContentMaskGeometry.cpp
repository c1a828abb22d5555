#include "VaroMint_Pro/dock/window/ElasticContentMaskGeometry.h"

#include <algorithm>

namespace varomint {

ElasticContentMaskGeometry ElasticContentMaskGeometry::of(const Input& input, QSizeF size) {
    const DockMagnificationConfig& c = input.config;
    const double s = c.iconSize;
    const double m = c.magnificationScale;
    ElasticContentMaskGeometry g;
    g.fadeDistance = c.isEnabled ? std::max(kFadeFraction * s, kMinimumFadeDistance) : kMinimumFadeDistance;
    if (size.width() < 1 || size.height() < 1) {
        g.isFullRect = true;
        g.frame = size;
        return g;
    }
    g.growth = c.maximumOverflow();
    if (input.enableBounceAnimation) g.growth += kBounceGrowthFraction * s;

    // The taskbar does not stretch: no pads and no expansions in its geometry.
    const double L = input.isTaskbar ? 0 : input.leadingExpansion;
    const double T = input.isTaskbar ? 0 : input.trailingExpansion;
    if (!input.isTaskbar) {
        const double pad = kExtrasPad * std::max(1.0, m);
        g.leadingPad = input.hasLeadingExtras ? pad : 0;
        g.trailingPad = input.hasTrailingExtras ? pad : 0;
    }
    const double P = g.leadingPad + g.trailingPad;
    const double lead = g.leadingPad + L;
    const double G = g.growth;
    const bool horizontal = input.position == DockPosition::bottom || input.position == DockPosition::top;
    g.horizontal = horizontal;
    g.frame = horizontal ? QSizeF(size.width() + P, size.height() + G) : QSizeF(size.width() + G, size.height() + P);
    const double axis = horizontal ? g.frame.width() : g.frame.height();
    g.axisScale = (axis + L + T) / axis;
    switch (input.position) {
    case DockPosition::bottom: g.offset = {-lead, -G}; break;
    case DockPosition::top: g.offset = {-lead, 0}; break;
    case DockPosition::left: g.offset = {0, -lead}; break;
    case DockPosition::right: g.offset = {-G, -lead}; break;
    }

    // An end feathers where no fixed content sits; in the taskbar also while it is pushed out.
    const bool featherLeading = !input.hasLeadingExtras || (input.isTaskbar && input.leadingExpansion > 0);
    const bool featherTrailing = !input.hasTrailingExtras || (input.isTaskbar && input.trailingExpansion > 0);
    g.leadingFadeDistance = featherLeading ? g.fadeDistance : 0;
    g.trailingFadeDistance = featherTrailing ? g.fadeDistance : 0;
    return g;
}

QRectF ElasticContentMaskGeometry::coveredRect() const {
    if (isFullRect) return {QPointF(0, 0), frame};
    const QSizeF stretched = horizontal ? QSizeF(frame.width() * axisScale, frame.height())
                                        : QSizeF(frame.width(), frame.height() * axisScale);
    return {offset, stretched};
}

}  // namespace varomint
