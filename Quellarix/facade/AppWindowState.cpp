#include "Quellarix/facade/AppWindowState.h"

#include "Quellarix/dock/DockBadgeStore.h"
#include "Quellarix/store/WindowRepository.h"

#include <algorithm>

namespace quellarix {

AppWindowState::AppWindowState(qint32 pid, std::shared_ptr<const WindowRepository> repository,
                               std::shared_ptr<const DockBadgeStore> badgeStore)
    : pid_(pid), repository_(std::move(repository)), badgeStore_(std::move(badgeStore)) {}

QList<CapturedWindow> AppWindowState::windows() const {
    std::vector<CapturedWindow> stored = repository_->windows(pid_);
    // Strictly later first; the stable sort keeps equal times in the store's order, so two
    // reads of an unchanged store agree.
    std::stable_sort(stored.begin(), stored.end(), [](const CapturedWindow& a, const CapturedWindow& b) {
        return a.lastInteractionTime > b.lastInteractionTime;
    });
    return QList<CapturedWindow>(std::make_move_iterator(stored.begin()), std::make_move_iterator(stored.end()));
}

int AppWindowState::windowCount() const { return static_cast<int>(repository_->windows(pid_).size()); }

bool AppWindowState::hasWindows() const { return windowCount() > 0; }

bool AppWindowState::allWindowsMinimized() const {
    const auto stored = repository_->windows(pid_);
    return !stored.empty() && std::all_of(stored.begin(), stored.end(), [](const CapturedWindow& w) { return w.isMinimized; });
}

bool AppWindowState::allWindowsHidden() const {
    const auto stored = repository_->windows(pid_);
    return !stored.empty() &&
           std::all_of(stored.begin(), stored.end(), [](const CapturedWindow& w) { return w.isOwnerHidden; });
}

int AppWindowState::activeWindowCount() const {
    const auto stored = repository_->windows(pid_);
    return static_cast<int>(std::count_if(stored.begin(), stored.end(), [](const CapturedWindow& w) {
        return !w.isMinimized && !w.isOwnerHidden;
    }));
}

std::optional<QString> AppWindowState::badgeLabel() const { return badgeStore_->badgeForPID(pid_); }

bool AppWindowState::hasBadge() const { return badgeLabel().has_value(); }

std::optional<qint64> AppWindowState::badgeCount() const {
    const auto label = badgeLabel();
    return label ? DockBadgeStore::badgeCount(*label) : std::nullopt;
}

void AppWindowState::bumpWindowVersion() {
    ++windowVersion_;
    emit windowVersionChanged(windowVersion_);
}

void AppWindowState::bumpBadgeVersion() {
    ++badgeVersion_;
    emit badgeVersionChanged(badgeVersion_);
}

}  // namespace quellarix
