#include "Platform/update/LinuxSoftwareUpdate.h"

#include "Platform/core/Subscribers.h"
#include "Platform/update/UpdateUserDriver.h"
#include "Platform/update/Updater.h"

#include <utility>

namespace platform {

namespace {

QString reasonFor(LinuxSoftwareUpdate::BuildKind kind) {
    if (kind == LinuxSoftwareUpdate::BuildKind::package)
        return QStringLiteral("VaroMint Pro is updated by your system's package manager.");
    return QStringLiteral("This copy of VaroMint Pro was built from source. To update it, build a newer version.");
}

class SilentUserDriver : public UpdateUserDriver {
public:
    void showUpdatePermissionRequest(Cb<bool>) override {}
    void showUserInitiatedUpdateCheck(Cb<>) override {}
    void showUpdateFound(const UpdateItem&, const UpdateUserState&, Cb<UpdateChoice>) override {}
    void showUpdateReleaseNotes(const QByteArray&) override {}
    void showUpdateReleaseNotesFailedToDownload(const Error&) override {}
    void showUpdateNotFound(const Error&, Cb<>) override {}
    void showUpdaterError(const Error&, Cb<>) override {}
    void showDownloadInitiated(Cb<>) override {}
    void showDownloadDidReceiveExpectedContentLength(std::uint64_t) override {}
    void showDownloadDidReceiveData(std::uint64_t) override {}
    void showDownloadDidStartExtractingUpdate() override {}
    void showExtractionReceivedProgress(double) override {}
    void showReadyToInstallAndRelaunch(const UpdateItem&, Cb<UpdateChoice>) override {}
    void showInstallingUpdate(bool, Cb<>) override {}
    void showUpdateInstalledAndRelaunched(bool, Cb<>) override {}
    void dismissUpdateInstallation() override {}
    void showUpdateInFocus() override {}
};

class DisabledUpdater : public Updater {
public:
    explicit DisabledUpdater(QString reason) : reason_(std::move(reason)) {}

    Result<void> start() override {
        return std::unexpected(Error{QString(kUpdaterErrorDomain), kUpdaterUnavailableErrorCode, reason_});
    }
    bool canCheckForUpdates() const override { return false; }
    Subscription observeCanCheckForUpdates(Queue& queue, Cb<bool> callback) override {
        queue.post([callback] { callback(false); });
        return {};
    }
    std::optional<QDateTime> lastUpdateCheckDate() const override { return std::nullopt; }
    Subscription observeLastUpdateCheckDate(Queue& queue, Cb<std::optional<QDateTime>> callback) override {
        queue.post([callback] { callback(std::nullopt); });
        return {};
    }
    bool automaticallyChecksForUpdates() const override { return false; }
    void setAutomaticallyChecksForUpdates(bool) override {}
    void checkForUpdates() override {}
    void checkForUpdatesInBackground() override {}

private:
    const QString reason_;
};

}  // namespace

std::optional<QString> LinuxSoftwareUpdate::unavailableReason() const { return reasonFor(kind_); }

std::unique_ptr<UpdateUserDriver> LinuxSoftwareUpdate::makeStandardUserDriver(const Bundle&) {
    return std::make_unique<SilentUserDriver>();
}

std::unique_ptr<Updater> LinuxSoftwareUpdate::makeUpdater(const Bundle&, UpdateUserDriver&, UpdaterDelegate&) {
    return std::make_unique<DisabledUpdater>(reasonFor(kind_));
}

}  // namespace platform
