#include "VaroMint_Pro/app/UpdaterState.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/update/SoftwareUpdate.h"
#include "Platform/update/Updater.h"

namespace varomint {

UpdaterState::UpdaterState(platform::Platform& platform) : platform_(platform) {}

UpdaterState::~UpdaterState() = default;

void UpdaterState::setUpdateStatus(const UpdateStatus& status) {
    if (updateStatus_ == status) return;
    updateStatus_ = status;
    emit updateStatusChanged();
}

void UpdaterState::setCanCheckForUpdates(bool value) {
    if (canCheckForUpdates_ == value) return;
    canCheckForUpdates_ = value;
    emit canCheckForUpdatesChanged();
}

void UpdaterState::setLastUpdateCheckDate(const std::optional<QDateTime>& value) {
    if (lastUpdateCheckDate_ == value) return;
    lastUpdateCheckDate_ = value;
    emit lastUpdateCheckDateChanged();
}

bool UpdaterState::automaticChecksEnabled() const { return updater_ && updater_->automaticallyChecksForUpdates(); }

void UpdaterState::setAutomaticChecksEnabled(bool on) {
    if (updater_) updater_->setAutomaticallyChecksForUpdates(on);
    emit automaticChecksEnabledChanged();
}

UpdateChannel UpdaterState::updateChannel() const {
    return Defaults(platform_.defaults().standard()).get(SettingsKeys::updateChannel());
}

void UpdaterState::setUpdateChannel(UpdateChannel channel) {
    const UpdateChannel old = updateChannel();
    Defaults(platform_.defaults().standard()).set(SettingsKeys::updateChannel(), channel);
    emit updateChannelChanged();
    if (channel == UpdateChannel::beta && old != UpdateChannel::beta) checkInBackgroundIfAutomatic();
}

std::optional<QString> UpdaterState::unavailableReason() const {
    return platform_.softwareUpdate().unavailableReason();
}

void UpdaterState::checkForUpdates() {
    if (!updater_ || !canCheckForUpdates_) return;
    setUpdateStatus(UpdateStatus::of(UpdateStatus::Kind::checking));
    updater_->checkForUpdates();
}

void UpdaterState::checkInBackgroundIfAutomatic() {
    if (updater_ && updater_->automaticallyChecksForUpdates()) updater_->checkForUpdatesInBackground();
}

void UpdaterState::setUpdater(platform::Updater* updater) {
    updater_ = updater;
    if (!updater) return;
    auto& main = platform_.executor().main();
    const std::weak_ptr<UpdaterState> weak = weak_from_this();
    // Handles of an earlier binding stay; each delivery checks the state still exists.
    cancellables_.push_back(updater->observeCanCheckForUpdates(main, [weak](bool value) {
        if (auto state = weak.lock()) state->setCanCheckForUpdates(value);
    }));
    cancellables_.push_back(updater->observeLastUpdateCheckDate(main, [weak](const std::optional<QDateTime>& value) {
        if (auto state = weak.lock()) state->setLastUpdateCheckDate(value);
    }));
}

QSet<QString> UpdaterState::allowedChannels() {
    if (updateChannel() == UpdateChannel::beta) return {QString(kBetaChannelName)};
    return {};
}

void UpdaterState::postStatus(UpdateStatus status) {
    const std::weak_ptr<UpdaterState> weak = weak_from_this();
    platform_.executor().main().post([weak, status = std::move(status)] {
        if (auto state = weak.lock()) state->setUpdateStatus(status);
    });
}

void UpdaterState::didFindValidUpdate(const platform::UpdateItem& item) {
    postStatus(UpdateStatus::available(item.displayVersionString, item.date, item.itemDescription));
}

void UpdaterState::didNotFindUpdate(const platform::Error& error) {
    if (error.domain == platform::kUpdaterErrorDomain && error.code == platform::kUpdaterNoUpdateErrorCode)
        postStatus(UpdateStatus::of(UpdateStatus::Kind::noUpdates));
    else
        postStatus(UpdateStatus::error(error.text));
}

void UpdaterState::didAbortWithError(const platform::Error& error) { postStatus(UpdateStatus::error(error.text)); }

void UpdaterState::didFailToDownloadUpdate(const platform::UpdateItem&, const platform::Error& error) {
    postStatus(UpdateStatus::error(QStringLiteral("Download failed: ") + error.text));
}

}  // namespace varomint
