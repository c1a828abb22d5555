#include "Quellarix/facade/AppWindowStates.h"

#include "Quellarix/dock/DockBadgeStore.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/store/WindowRepository.h"

namespace quellarix {

AppWindowStates::AppWindowStates(std::shared_ptr<const WindowRepository> repository,
                                 std::shared_ptr<const DockBadgeStore> badgeStore)
    : repository_(std::move(repository)), badgeStore_(std::move(badgeStore)) {}

AppWindowStates::~AppWindowStates() = default;

std::shared_ptr<AppWindowState> AppWindowStates::stateFor(qint32 pid) {
    if (const auto existing = states_.value(pid)) return existing;
    auto state = std::make_shared<AppWindowState>(pid, repository_, badgeStore_);
    states_.insert(pid, state);
    return state;
}

QList<qint32> AppWindowStates::pids() const { return states_.keys(); }

void AppWindowStates::bumpWindowVersion(qint32 pid) {
    if (const auto state = states_.value(pid)) state->bumpWindowVersion();
}

void AppWindowStates::bumpBadgeVersion(qint32 pid) {
    if (const auto state = states_.value(pid)) state->bumpBadgeVersion();
}

void AppWindowStates::bumpAllWindowVersions() {
    // A copy: an observer's new state must not be inserted into the table being walked.
    const auto states = states_.values();
    for (const auto& state : states) state->bumpWindowVersion();
}

void AppWindowStates::retire(qint32 pid) {
    const std::shared_ptr<AppWindowState> state = states_.take(pid);
    if (!state) return;
    state->bumpBadgeVersion();
    state->bumpWindowVersion();
}

}  // namespace quellarix
