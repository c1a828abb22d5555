#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Types.h"
#include "Platform/update/UpdateItem.h"

#include <QByteArray>

#include <cstdint>

namespace platform {

// What the update framework shows the user, one call per step. Calls may come on any thread.
class UpdateUserDriver {
public:
    virtual ~UpdateUserDriver() = default;
    virtual void showUpdatePermissionRequest(Cb<bool> reply) = 0;
    virtual void showUserInitiatedUpdateCheck(Cb<> cancellation) = 0;
    virtual void showUpdateFound(const UpdateItem& item, const UpdateUserState& state, Cb<UpdateChoice> reply) = 0;
    virtual void showUpdateReleaseNotes(const QByteArray& data) = 0;
    virtual void showUpdateReleaseNotesFailedToDownload(const Error& error) = 0;
    virtual void showUpdateNotFound(const Error& error, Cb<> acknowledgement) = 0;
    virtual void showUpdaterError(const Error& error, Cb<> acknowledgement) = 0;
    virtual void showDownloadInitiated(Cb<> cancellation) = 0;
    virtual void showDownloadDidReceiveExpectedContentLength(std::uint64_t expectedLength) = 0;
    virtual void showDownloadDidReceiveData(std::uint64_t length) = 0;
    virtual void showDownloadDidStartExtractingUpdate() = 0;
    virtual void showExtractionReceivedProgress(double progress) = 0;
    // `item` says whether its signature was verified.
    virtual void showReadyToInstallAndRelaunch(const UpdateItem& item, Cb<UpdateChoice> reply) = 0;
    virtual void showInstallingUpdate(bool applicationTerminated, Cb<> retryTerminatingApplication) = 0;
    virtual void showUpdateInstalledAndRelaunched(bool relaunched, Cb<> acknowledgement) = 0;
    virtual void dismissUpdateInstallation() = 0;
    virtual void showUpdateInFocus() = 0;
};

}  // namespace platform
