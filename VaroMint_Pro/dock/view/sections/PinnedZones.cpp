#include "VaroMint_Pro/dock/view/sections/PinnedZones.h"

#include <optional>

namespace varomint {

namespace {

const DockZoneEdge* boundaryOf(const DockIconModel& model) { return std::get_if<DockZoneEdge>(&model.value()); }

template <typename T>
bool holds(const QList<DockIconModel>& pinned) {
    for (const DockIconModel& model : pinned)
        if (std::holds_alternative<T>(model.value())) return true;
    return false;
}

bool isStructural(const DockIconModel& model) {
    const auto& v = model.value();
    return std::holds_alternative<DockZoneEdge>(v) || std::holds_alternative<DockIconModel::RunningAppsAnchor>(v) ||
           std::holds_alternative<DockIconModel::HandoffAnchor>(v);
}

// The nearest entry from `from` in steps of `step` that is no boundary or anchor.
const DockIconModel* nearestNeighbour(const QList<DockIconModel>& pinned, qsizetype from, qsizetype step) {
    for (qsizetype i = from + step; i >= 0 && i < pinned.size(); i += step)
        if (!isStructural(pinned[i])) return &pinned[i];
    return nullptr;
}

}  // namespace

PinnedZones PinnedZones::split(const QList<DockIconModel>& pinned, bool zonesApply) {
    std::optional<qsizetype> leadingBoundary;
    std::optional<qsizetype> trailingBoundary;
    if (zonesApply) {
        for (qsizetype i = 0; i < pinned.size(); ++i) {
            const DockZoneEdge* edge = boundaryOf(pinned[i]);
            if (!edge) continue;
            if (*edge == DockZoneEdge::leading && !leadingBoundary) leadingBoundary = i;
            if (*edge == DockZoneEdge::trailing && !trailingBoundary) trailingBoundary = i;
        }
    }
    PinnedZones zones;
    for (qsizetype i = 0; i < pinned.size(); ++i) {
        if (boundaryOf(pinned[i])) continue;
        PinnedIconEntry entry{pinned[i], i};
        if (leadingBoundary && i < *leadingBoundary) zones.leading.push_back(std::move(entry));
        else if (trailingBoundary && i > *trailingBoundary) zones.trailing.push_back(std::move(entry));
        else zones.center.push_back(std::move(entry));
    }
    return zones;
}

bool hasHandoffAnchor(const QList<DockIconModel>& pinned) { return holds<DockIconModel::HandoffAnchor>(pinned); }

bool hasRunningAppsAnchor(const QList<DockIconModel>& pinned) {
    return holds<DockIconModel::RunningAppsAnchor>(pinned);
}

bool hasNoAdjacentWidgetStack(const QList<DockIconModel>& pinned, qsizetype index, bool widgetMagnificationApplies) {
    if (widgetMagnificationApplies) return true;
    for (const qsizetype step : {qsizetype(-1), qsizetype(1)}) {
        const DockIconModel* neighbour = nearestNeighbour(pinned, index, step);
        if (neighbour && std::holds_alternative<WidgetStackConfig>(neighbour->value())) return false;
    }
    return true;
}

}  // namespace varomint
