#pragma once

#include "VaroMint_Pro/app/UpdateStatus.h"

#include "Platform/update/UpdateUserDriver.h"

#include <functional>
#include <memory>

namespace platform {
class Bundle;
class Platform;
}  // namespace platform

namespace varomint {

class UpdaterState;

// The program's update user driver: questions and messages go to the framework's standard
// driver; the download, extraction and installation are shown as the update status, which the
// dock draws as a fill. Only a verified update is ever answered with "install". The framework
// may call it on any thread; status writes land on the main queue.
class DockUpdateDriver : public platform::UpdateUserDriver {
public:
    DockUpdateDriver(platform::Platform& platform, const platform::Bundle& host, std::shared_ptr<UpdaterState> state);
    ~DockUpdateDriver() override;

    // Returns every dock window's expansion to rest; set by the delegate while the dock runs.
    void setResetDockExpansion(std::function<void()> reset) { resetDockExpansion_ = std::move(reset); }

    void showUpdatePermissionRequest(platform::Cb<bool> reply) override;
    void showUserInitiatedUpdateCheck(platform::Cb<> cancellation) override;
    void showUpdateFound(const platform::UpdateItem& item, const platform::UpdateUserState& state,
                         platform::Cb<platform::UpdateChoice> reply) override;
    void showUpdateReleaseNotes(const QByteArray& data) override;
    void showUpdateReleaseNotesFailedToDownload(const platform::Error& error) override;
    void showUpdateNotFound(const platform::Error& error, platform::Cb<> acknowledgement) override;
    void showUpdaterError(const platform::Error& error, platform::Cb<> acknowledgement) override;
    void showDownloadInitiated(platform::Cb<> cancellation) override;
    void showDownloadDidReceiveExpectedContentLength(std::uint64_t expectedLength) override;
    void showDownloadDidReceiveData(std::uint64_t length) override;
    void showDownloadDidStartExtractingUpdate() override;
    void showExtractionReceivedProgress(double progress) override;
    void showReadyToInstallAndRelaunch(const platform::UpdateItem& item, platform::Cb<platform::UpdateChoice> reply) override;
    void showInstallingUpdate(bool applicationTerminated, platform::Cb<> retryTerminatingApplication) override;
    void showUpdateInstalledAndRelaunched(bool relaunched, platform::Cb<> acknowledgement) override;
    void dismissUpdateInstallation() override;
    void showUpdateInFocus() override;

    // The text shown when an update arrives unverified.
    static QString unverifiedUpdateText();

private:
    void post(UpdateStatus status);

    platform::Platform& platform_;
    const std::unique_ptr<platform::UpdateUserDriver> standardDriver_;
    const std::shared_ptr<UpdaterState> state_;
    std::function<void()> resetDockExpansion_;
    std::uint64_t downloadExpectedLength_ = 0;
    std::uint64_t downloadReceivedLength_ = 0;
};

}  // namespace varomint
