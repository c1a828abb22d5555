#include "VaroMint_Pro/dock/view/lists/DockIconListStore.h"

#include "VaroMint_Pro/dock/view/lists/DockSlotRegistry.h"
#include "VaroMint_Pro/ui/Animation.h"

#include "Platform/exec/Queue.h"

#include <QPointer>

namespace varomint {

namespace {

template <typename T, typename Id>
QSet<QString> idsOf(const QList<T>& list, Id id) {
    QSet<QString> ids;
    for (const T& element : list) ids.insert(id(element));
    return ids;
}

}  // namespace

DockIconListStore::DockIconListStore(Resolve resolve, DockSlotRegistry& slotRegistry, platform::Queue& main,
                                     std::function<double()> animationSpeed, QObject* parent)
    : QObject(parent), resolve_(std::move(resolve)), slots_(slotRegistry), main_(main), animationSpeed_(std::move(animationSpeed)) {}

void DockIconListStore::refresh(const DockConfiguration& config, const DockIconResolutionInputs& inputs,
                                DockIconRefreshOptions options, std::function<void()> completion) {
    lastInputs_ = inputs;
    lastConfig_ = config;
    DockIconLists next = resolve_(config, inputs);
    if (options.skipIfUnchanged && next == lists_) {
        if (completion) completion();
        return;
    }
    bool animate = options.animated;
    if (next.isStructurallyDifferent(lists_)) {
        slots_.beginStructuralSlide(kStructuralSlideSeconds);
        animate = animate || options.animateStructuralChanges;
    }
    pruneSlots(next);
    // Where the speed allows no animation the lists are stored at once, the completion too.
    const std::optional<platform::Duration> settle =
        animate ? scaledAnimationDuration(seconds(kSpringResponseSeconds), animationSpeed_ ? animationSpeed_() : 1.0)
                : std::nullopt;
    animate = settle.has_value();
    lists_ = std::move(next);
    emit listsChanged(animate);
    if (!completion) return;
    if (!animate) {
        completion();
        return;
    }
    main_.postAfter(*settle,
                    [self = QPointer<DockIconListStore>(this), completion = std::move(completion)] {
                        if (self) completion();
                    });
}

void DockIconListStore::pruneSlots(const DockIconLists& next) {
    const QSet<QString> running = idsOf(next.running, [](const DockAppState& s) { return s.id; });
    for (const DockAppState& state : lists_.running)
        if (!running.contains(state.id)) slots_.retireSlot(DockIconLists::runningSlotId(state));
    const QSet<QString> pinned = idsOf(next.pinned, [](const DockIconModel& m) { return m.id(); });
    for (qsizetype i = 0; i < lists_.pinned.size(); ++i)
        if (!pinned.contains(lists_.pinned[i].id())) slots_.retireSlot(DockIconLists::pinnedSlotId(lists_.pinned[i], i));
    const QSet<QString> orphans = idsOf(next.orphans, [](const OrphanedWindowState& w) { return w.id; });
    for (const OrphanedWindowState& window : lists_.orphans)
        if (!orphans.contains(window.id)) slots_.retireSlot(window.id);
    if (lists_.handoff && !next.handoff) slots_.retireSlot(DockIconLists::kHandoffSlotId);
    slots_.reviveSlots(next.liveSlotIds());
}

}  // namespace varomint
