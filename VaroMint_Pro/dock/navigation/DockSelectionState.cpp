#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"

namespace varomint {

void DockSelectionState::setSelectedIds(QSet<QString> ids) {
    if (ids == selectedIds_) return;
    selectedIds_ = std::move(ids);
    emit selectionChanged();
}

template <typename T>
void DockSelectionState::toggle(const QString& id, const T& value, QHash<QString, T>& cache) {
    if (selectedIds_.remove(id)) {
        cache.remove(id);
    } else {
        selectedIds_.insert(id);
        cache.insert(id, value);
    }
    emit selectionChanged();
}

void DockSelectionState::toggleApp(const QString& id, const DockAppState& state) { toggle(id, state, appStateCache_); }

void DockSelectionState::toggleItem(const QString& id, const DockItem& item) { toggle(id, item, itemCache_); }

void DockSelectionState::clear() {
    if (selectedIds_.isEmpty()) return;
    selectedIds_.clear();
    appStateCache_.clear();
    itemCache_.clear();
    emit selectionChanged();
}

QList<DockAppState> DockSelectionState::selectedAppStates() const {
    QList<DockAppState> out;
    for (const QString& id : selectedIds_)
        if (const auto found = appStateCache_.constFind(id); found != appStateCache_.cend()) out << *found;
    return out;
}

void DockSelectionState::setDragTargetId(std::optional<QString> id) {
    if (id == dragTargetId_) return;
    dragTargetId_ = std::move(id);
    emit dragTargetIdChanged();
}

}  // namespace varomint
