#include "Corvalle/controls/SettingsFoldState.h"

namespace corvalle {

bool revealsScrollTarget(const std::optional<QString>& scrollTarget, bool isExpanded,
                         const QSet<QString>& childTargetIds) {
    return scrollTarget && !isExpanded && childTargetIds.contains(*scrollTarget);
}

bool showsFoldedNewDot(bool isExpanded, const std::optional<QSet<QString>>& newItemIds,
                       const QSet<QString>& childTargetIds) {
    return !isExpanded && newItemIds && childTargetIds.intersects(*newItemIds);
}

SettingsFoldState::SettingsFoldState(std::shared_ptr<ValueBinding<bool>> isExpanded, QObject* parent)
    : QObject(parent), expanded_(std::move(isExpanded)) {
    expanded_->follow([this](const bool& expanded) {
        emit expandedChanged(expanded);
        refreshDot();
    });
}

void SettingsFoldState::setChildTargetIds(const QSet<QString>& ids) {
    if (ids == childIds_) return;
    childIds_ = ids;
    reveal();
    refreshDot();
}

void SettingsFoldState::setScrollTarget(const std::optional<QString>& target) {
    if (target == scrollTarget_) return;
    scrollTarget_ = target;
    reveal();
}

void SettingsFoldState::setNewItemIds(const std::optional<QSet<QString>>& ids) {
    newItemIds_ = ids;
    refreshDot();
}

void SettingsFoldState::reveal() {
    if (revealsScrollTarget(scrollTarget_, isExpanded(), childIds_)) setExpanded(true);
}

void SettingsFoldState::refreshDot() {
    const bool dot = showsHeaderDot();
    if (dot == dot_) return;
    dot_ = dot;
    emit headerDotChanged(dot);
}

}  // namespace corvalle
