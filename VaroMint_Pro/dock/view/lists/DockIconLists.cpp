#include "VaroMint_Pro/dock/view/lists/DockIconLists.h"

#include <algorithm>

namespace varomint {

namespace {

bool sameOrphan(const OrphanedWindowState& a, const OrphanedWindowState& b) {
    return a.id == b.id && a.title == b.title && a.previewImage.has_value() == b.previewImage.has_value();
}

template <typename T, typename Id>
bool sameIds(const QList<T>& a, const QList<T>& b, Id id) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const T& x, const T& y) { return id(x) == id(y); });
}

}  // namespace

bool DockIconLists::operator==(const DockIconLists& other) const {
    return pinned == other.pinned && running == other.running &&
           std::equal(orphans.begin(), orphans.end(), other.orphans.begin(), other.orphans.end(), sameOrphan) &&
           handoff == other.handoff;
}

bool DockIconLists::isStructurallyDifferent(const DockIconLists& other) const {
    return !sameIds(pinned, other.pinned, [](const DockIconModel& m) { return m.id(); }) ||
           !sameIds(running, other.running, [](const DockAppState& s) { return s.id; }) ||
           !sameIds(orphans, other.orphans, [](const OrphanedWindowState& w) { return w.id; }) ||
           handoff.has_value() != other.handoff.has_value() || (handoff && handoff->id != other.handoff->id);
}

QString DockIconLists::pinnedSlotId(const DockIconModel& model, qsizetype position) {
    if (const auto* separator = std::get_if<DockIconModel::Separator>(&model.value()))
        return QStringLiteral("pinned-sep-") + separator->id;
    if (const auto* stack = std::get_if<WidgetStackConfig>(&model.value())) return QStringLiteral("widgetStack-") + stack->id;
    return model.id() + u'-' + QString::number(position);
}

QSet<QString> DockIconLists::liveSlotIds() const {
    QSet<QString> live;
    for (const DockAppState& state : running) live.insert(runningSlotId(state));
    for (qsizetype i = 0; i < pinned.size(); ++i) live.insert(pinnedSlotId(pinned[i], i));
    for (const OrphanedWindowState& window : orphans) live.insert(window.id);
    if (handoff) live.insert(kHandoffSlotId);
    return live;
}

}  // namespace varomint
