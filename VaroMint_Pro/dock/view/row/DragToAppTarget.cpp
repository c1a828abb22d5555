#include "VaroMint_Pro/dock/view/row/DragToAppTarget.h"

#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"

#include <limits>

namespace varomint {

namespace {

QString tileId(const DockAppState& state, std::optional<int> pinnedIndex) {
    AppStateIconFields fields;
    fields.state = state;
    fields.pinnedIndex = pinnedIndex;
    return AppStateIconView::iconId(fields);
}

}  // namespace

QList<DragToAppTarget::Candidate> DragToAppTarget::candidates(const QList<DockIconModel>& pinned,
                                                              const QList<DockAppState>& unpinned) {
    QList<Candidate> out;
    // A position the tile's index cannot hold names no tile; it is refused, not converted.
    const qsizetype pinnedLimit = std::min<qsizetype>(pinned.size(), std::numeric_limits<int>::max());
    for (qsizetype i = pinnedLimit - 1; i >= 0; --i) {
        const auto* state = std::get_if<DockAppState>(&pinned[i].value());
        if (state && !state->bundleIdentifier.isEmpty()) out.push_back({tileId(*state, int(i)), *state});
    }
    for (qsizetype i = unpinned.size() - 1; i >= 0; --i)
        if (!unpinned[i].bundleIdentifier.isEmpty()) out.push_back({tileId(unpinned[i], std::nullopt), unpinned[i]});
    return out;
}

std::optional<DockAppState> DragToAppTarget::at(const QPointF& screenPoint, const QList<Candidate>& candidates,
                                                const ScreenFrame& screenFrame, double iconSpacing) {
    const double grow = iconSpacing / 2;
    for (const Candidate& c : candidates) {
        const std::optional<QRectF> frame = screenFrame(c.frameKey);
        if (frame && frame->adjusted(-grow, -grow, grow, grow).contains(screenPoint)) return c.state;
    }
    return std::nullopt;
}

void DragToAppTarget::setTarget(DockSelectionState& selection, const std::optional<DockAppState>& target) {
    selection.setDragTargetId(target ? std::optional(target->id) : std::nullopt);
}

std::optional<QRectF> DragToAppTarget::dropAreaLocalFrame(const QRectF& windowRect,
                                                          const std::optional<QRectF>& dropArea) {
    if (!dropArea) return std::nullopt;
    return windowRect.translated(-dropArea->topLeft());
}

}  // namespace varomint
