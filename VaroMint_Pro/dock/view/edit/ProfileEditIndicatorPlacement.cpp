#include "VaroMint_Pro/dock/view/edit/ProfileEditIndicatorPlacement.h"

#include "VaroMint_Pro/dock/view/row/DockRowIds.h"

#include <algorithm>
#include <variant>

namespace varomint {

namespace {

template <typename T>
bool holds(const DockIconModel& model) {
    return std::holds_alternative<T>(model.value());
}

}  // namespace

bool ProfileEditIndicatorPlacement::isRunningAppsAnchorSlot(qsizetype index) const {
    return index >= 0 && index < pinned.size() && holds<DockIconModel::RunningAppsAnchor>(pinned[index]);
}

std::optional<double> ProfileEditIndicatorPlacement::trailingEdgeBefore(qsizetype index) const {
    const ProfileEditAxis& axis = frames.axis();
    for (qsizetype j = std::min(index, pinned.size()) - 1; j >= 0; --j) {
        const DockIconModel& model = pinned[j];
        if (holds<DockZoneEdge>(model)) return std::nullopt;
        if (holds<DockIconModel::RunningAppsAnchor>(model)) {
            if (const auto running = frames.runningSectionSpan()) return running->second;
            continue;
        }
        if (const auto f = frames.itemFrame(j)) return axis.max(*f);
    }
    return std::nullopt;
}

std::optional<double> ProfileEditIndicatorPlacement::leadingEdgeFrom(qsizetype index) const {
    const ProfileEditAxis& axis = frames.axis();
    for (qsizetype j = std::max<qsizetype>(index, 0); j < pinned.size(); ++j) {
        if (holds<DockIconModel::RunningAppsAnchor>(pinned[j])) {
            if (const auto running = frames.runningSectionSpan()) return running->first;
            continue;
        }
        // Boundaries and the Handoff anchor have no frame and are passed over.
        if (const auto f = frames.itemFrame(j)) return axis.min(*f);
    }
    return std::nullopt;
}

std::optional<double> ProfileEditIndicatorPlacement::position(qsizetype index, double origin) const {
    const ProfileEditAxis& axis = frames.axis();
    if (edgeZone == DockZonePlacement::leading) {
        const auto section = frames.frame(dockrow::kLeadingSectionFrame);
        return section ? axis.max(*section) + spacing / 2 : origin;
    }
    if (edgeZone == DockZonePlacement::trailing) {
        if (const auto section = frames.frame(dockrow::kTrailingSectionFrame)) return axis.min(*section) - spacing / 2;
        return axis.max(*frames.frame(dockrow::kPinnedDropAreaFrame));
    }
    const std::optional<double> leading = leadingEdgeFrom(index);
    const std::optional<double> trailing = trailingEdgeBefore(index);
    // Next to the running section the bar sits on its edge: its tiles bring their own gap.
    if (isRunningAppsAnchorSlot(index) && leading) return leading;
    if (isRunningAppsAnchorSlot(index - 1) && trailing) return trailing;
    if (trailing) return *trailing + spacing / 2;
    if (leading) return *leading - spacing / 2;
    return origin + (spacing + iconSize) * double(index);
}

std::optional<double> ProfileEditIndicatorPlacement::offset(qsizetype index) const {
    const std::optional<QRectF> area = frames.frame(dockrow::kPinnedDropAreaFrame);
    if (!area) return std::nullopt;
    const double origin = frames.axis().min(*area);
    return *position(index, origin) - origin - kBarThickness / 2;
}

}  // namespace varomint
