#include "VaroMint_Pro/app/DockUpdateDriver.h"

#include "VaroMint_Pro/app/UpdaterState.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/update/SoftwareUpdate.h"

#include <algorithm>

namespace varomint {

using platform::UpdateChoice;
using Kind = UpdateStatus::Kind;

DockUpdateDriver::DockUpdateDriver(platform::Platform& platform, const platform::Bundle& host,
                                   std::shared_ptr<UpdaterState> state)
    : platform_(platform), standardDriver_(platform.softwareUpdate().makeStandardUserDriver(host)),
      state_(std::move(state)) {}

DockUpdateDriver::~DockUpdateDriver() = default;

QString DockUpdateDriver::unverifiedUpdateText() {
    return QStringLiteral("The update's signature could not be verified, so it was not installed.");
}

void DockUpdateDriver::post(UpdateStatus status) {
    platform_.executor().main().post([weak = std::weak_ptr<UpdaterState>(state_), status = std::move(status)] {
        if (auto state = weak.lock()) state->setUpdateStatus(status);
    });
}

void DockUpdateDriver::showUpdatePermissionRequest(platform::Cb<bool> reply) {
    standardDriver_->showUpdatePermissionRequest(std::move(reply));
}

void DockUpdateDriver::showUserInitiatedUpdateCheck(platform::Cb<> cancellation) {
    standardDriver_->showUserInitiatedUpdateCheck(std::move(cancellation));
}

void DockUpdateDriver::showUpdateFound(const platform::UpdateItem& item, const platform::UpdateUserState& state,
                                       platform::Cb<UpdateChoice> reply) {
    post(UpdateStatus::available(item.displayVersionString, item.date, item.itemDescription));
    standardDriver_->showUpdateFound(item, state, [this, reply = std::move(reply)](UpdateChoice choice) {
        if (choice == UpdateChoice::install) {
            standardDriver_->dismissUpdateInstallation();
            if (resetDockExpansion_) resetDockExpansion_();
        }
        reply(choice);
    });
}

void DockUpdateDriver::showUpdateReleaseNotes(const QByteArray& data) { standardDriver_->showUpdateReleaseNotes(data); }

void DockUpdateDriver::showUpdateReleaseNotesFailedToDownload(const platform::Error& error) {
    standardDriver_->showUpdateReleaseNotesFailedToDownload(error);
}

void DockUpdateDriver::showUpdateNotFound(const platform::Error& error, platform::Cb<> acknowledgement) {
    standardDriver_->showUpdateNotFound(error, std::move(acknowledgement));
}

void DockUpdateDriver::showUpdaterError(const platform::Error& error, platform::Cb<> acknowledgement) {
    standardDriver_->showUpdaterError(error, std::move(acknowledgement));
}

void DockUpdateDriver::showDownloadInitiated(platform::Cb<> /*cancellation*/) {
    downloadExpectedLength_ = 0;
    downloadReceivedLength_ = 0;
    post(UpdateStatus::downloading(0));
}

void DockUpdateDriver::showDownloadDidReceiveExpectedContentLength(std::uint64_t expectedLength) {
    downloadExpectedLength_ = expectedLength;
}

void DockUpdateDriver::showDownloadDidReceiveData(std::uint64_t length) {
    downloadReceivedLength_ += length;
    const double progress =
        downloadExpectedLength_ == 0
            ? 0.0
            : std::min(1.0, double(downloadReceivedLength_) / double(downloadExpectedLength_));
    post(UpdateStatus::downloading(progress));
}

void DockUpdateDriver::showDownloadDidStartExtractingUpdate() { post(UpdateStatus::extracting(0)); }

void DockUpdateDriver::showExtractionReceivedProgress(double progress) { post(UpdateStatus::extracting(progress)); }

void DockUpdateDriver::showReadyToInstallAndRelaunch(const platform::UpdateItem& item,
                                                     platform::Cb<UpdateChoice> reply) {
    // Downloaded code runs only once its signature has been checked.
    if (!item.signatureVerified) {
        post(UpdateStatus::error(unverifiedUpdateText()));
        reply(UpdateChoice::dismiss);
        return;
    }
    post(UpdateStatus::of(Kind::readyToInstall));
    reply(UpdateChoice::install);
}

void DockUpdateDriver::showInstallingUpdate(bool, platform::Cb<>) { post(UpdateStatus::of(Kind::installing)); }

void DockUpdateDriver::showUpdateInstalledAndRelaunched(bool, platform::Cb<> acknowledgement) {
    post(UpdateStatus::of(Kind::noUpdates));
    downloadExpectedLength_ = 0;
    downloadReceivedLength_ = 0;
    acknowledgement();
}

void DockUpdateDriver::dismissUpdateInstallation() {
    standardDriver_->dismissUpdateInstallation();
    post(UpdateStatus::of(Kind::noUpdates));
    downloadExpectedLength_ = 0;
    downloadReceivedLength_ = 0;
}

void DockUpdateDriver::showUpdateInFocus() { standardDriver_->showUpdateInFocus(); }

}  // namespace varomint
