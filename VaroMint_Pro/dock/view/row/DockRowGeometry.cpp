#include "VaroMint_Pro/dock/view/row/DockRowGeometry.h"

#include "VaroMint_Pro/dock/motion/scroll/DockScrollMetrics.h"

#include "VaroMint_Pro/dock/view/row/DockContentLayout.h"
#include "VaroMint_Pro/dock/view/row/DockSeparatorMetrics.h"

#include <algorithm>

namespace varomint {

namespace {

constexpr double kWidgetSlotGap = 4;  // between the icon slots a widget stack spans

// Lengths along the axis and extents across it, so one routine serves every edge.
struct AxisSize {
    double along = 0;
    double across = 0;
};

AxisSize axisSize(const QSizeF& size, bool horizontal) {
    return horizontal ? AxisSize{size.width(), size.height()} : AxisSize{size.height(), size.width()};
}

QRectF axisRect(double along, double across, double length, double thickness, bool horizontal) {
    return horizontal ? QRectF(along, across, length, thickness) : QRectF(across, along, thickness, length);
}

// A zone's slots from `start`, `spacing` apart, centred across a band `thickness` deep.
double placeRun(const QList<QSizeF>& sizes, double start, double spacing, double thickness, bool horizontal,
                QList<QRectF>& out) {
    double at = start;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        if (i > 0) at += spacing;
        const AxisSize a = axisSize(sizes[i], horizontal);
        out.push_back(axisRect(at, (thickness - a.across) / 2, a.along, a.across, horizontal));
        at += a.along;
    }
    return at - start;
}

double runLength(const QList<QSizeF>& sizes, double spacing, bool horizontal) {
    double length = 0;
    for (const QSizeF& s : sizes) length += axisSize(s, horizontal).along;
    return length + spacing * double(std::max<qsizetype>(sizes.size() - 1, 0));
}

}  // namespace

QSizeF DockRowGeometry::slotSize(const DockRowSlot& slot, const DockRowPlan& plan, bool compactControls) {
    const double e = plan.iconSize;
    const bool horizontal = isHorizontal(plan.edge);
    const auto along = [&](double length) { return horizontal ? QSizeF(length, e) : QSizeF(e, length); };
    switch (slot.kind) {
    case DockRowSlot::Kind::separator:
        return DockSeparatorMetrics::forIconSize(e).slotSize(plan.edge);
    case DockRowSlot::Kind::spacer:
        return {e * 0.5, e * 0.5};
    case DockRowSlot::Kind::widgetStack: {
        const auto* stack = slot.model ? std::get_if<WidgetStackConfig>(&slot.model->value()) : nullptr;
        const int units = stack ? slotCount(stack->slotSize) : 1;
        return along(units * e + (units - 1) * kWidgetSlotGap);
    }
    case DockRowSlot::Kind::profileButton:
        return along(DockRowPlan::settingsPillLengthFor(e, compactControls) + plan.profileIndicatorLength);
    case DockRowSlot::Kind::pinnedTile:
        if (slot.span > 1) return along(slot.span * e + (slot.span - 1) * kInlineItemSpacing);
        break;
    case DockRowSlot::Kind::handoff:
    case DockRowSlot::Kind::runningApp:
    case DockRowSlot::Kind::orphanedWindow:
        break;
    }
    return {e, e};
}

DockRowGeometry DockRowGeometry::layOut(const DockRowPlan& plan, bool compactControls,
                                        std::optional<double> availableLength, double scrollOffset) {
    const bool horizontal = isHorizontal(plan.edge);
    const auto sizes = [&](const QList<DockRowSlot>& list) {
        QList<QSizeF> out;
        out.reserve(list.size());
        for (const DockRowSlot& slot : list) out.push_back(slotSize(slot, plan, compactControls));
        return out;
    };
    const QList<QSizeF> leadingSizes = plan.hasLeadingZone ? sizes(plan.leading) : QList<QSizeF>{};
    const QList<QSizeF> centerSizes = sizes(plan.center);
    const QList<QSizeF> trailingSizes = plan.hasTrailingZone ? sizes(plan.trailing) : QList<QSizeF>{};

    // The band every zone is centred in: the tallest slot, at least an icon.
    double thickness = plan.iconSize;
    for (const auto* list : {&leadingSizes, &centerSizes, &trailingSizes})
        for (const QSizeF& s : *list) thickness = std::max(thickness, axisSize(s, horizontal).across);

    DockRowGeometry g;
    const double leadingLength = plan.hasLeadingZone ? runLength(leadingSizes, plan.iconSpacing, horizontal) : 0;
    const double trailingLength = plan.hasTrailingZone ? runLength(trailingSizes, plan.iconSpacing, horizontal) : 0;
    g.centerContentLength = runLength(centerSizes, plan.iconSpacing, horizontal);
    const double zoneGaps = plan.zoneGap * double((plan.hasLeadingZone ? 1 : 0) + (plan.hasTrailingZone ? 1 : 0));
    const double fixed = plan.leadingPadding + leadingLength + trailingLength + zoneGaps + 2 * plan.rowOuterPadding;

    // The center row takes what the zones leave; content beyond it scrolls.
    double centerViewport = g.centerContentLength;
    if (availableLength) centerViewport = std::clamp(*availableLength - fixed, 0.0, g.centerContentLength);
    const double overflow = g.centerContentLength - centerViewport;
    const double offset = std::clamp(scrollOffset, 0.0, overflow);
    g.scrollEdges = DockScrollEdges::resolve(DockScrollMetrics::forOffset(offset, centerViewport, g.centerContentLength), {});

    double at = plan.leadingPadding;
    if (plan.hasLeadingZone) {
        g.leadingZone = axisRect(at, 0, leadingLength, thickness, horizontal);
        placeRun(leadingSizes, at, plan.iconSpacing, thickness, horizontal, g.leading);
        at += leadingLength + plan.zoneGap;
    }
    const double centerLength = centerViewport + 2 * plan.rowOuterPadding;
    g.centerRow = axisRect(at, 0, centerLength, thickness, horizontal);
    placeRun(centerSizes, at + plan.rowOuterPadding - offset, plan.iconSpacing, thickness, horizontal, g.center);
    at += centerLength;
    if (plan.hasTrailingZone) {
        at += plan.zoneGap;
        g.trailingZone = axisRect(at, 0, trailingLength, thickness, horizontal);
        placeRun(trailingSizes, at, plan.iconSpacing, thickness, horizontal, g.trailing);
        at += trailingLength;
    }
    g.magnificationSpace = axisRect(plan.leadingPadding, 0, at - plan.leadingPadding, thickness, horizontal);

    // The chin lies toward the screen edge; on the top and left edges it moves everything away.
    const DockContentLayout content{plan.edge, plan.chin};
    const QSizeF row = horizontal ? QSizeF(at, thickness) : QSizeF(thickness, at);
    const QList<QRectF> placed = content.place({0, 0}, {}, {[row](const DockContentLayout::Proposal&) { return row; }});
    g.size = content.sizeThatFits({}, {[row](const DockContentLayout::Proposal&) { return row; }});
    const QPointF shift = placed.front().topLeft();
    if (!shift.isNull()) {
        for (QRectF* r : {&g.magnificationSpace, &g.centerRow}) r->translate(shift);
        for (std::optional<QRectF>* r : {&g.leadingZone, &g.trailingZone})
            if (*r) (*r)->translate(shift);
        for (QList<QRectF>* list : {&g.leading, &g.center, &g.trailing})
            for (QRectF& r : *list) r.translate(shift);
    }
    // The pill spans the dock's whole thickness, the chin band included: it is hovered and
    // pressed there too.
    if (plan.settingsPillLength)
        g.settingsPill = axisRect(0, 0, *plan.settingsPillLength, axisSize(g.size, horizontal).across, horizontal);
    return g;
}

}  // namespace varomint
