#pragma once

#include "VaroMint_Pro/app/UpdateServiceProtocol.h"

#include "Platform/core/Subscription.h"
#include "Platform/update/UpdaterDelegate.h"

#include <memory>
#include <vector>

namespace platform {
class Platform;
class Updater;
}  // namespace platform

namespace varomint {

// The one observable update state between the update framework and the views: the framework's
// delegate, the mirror of its check flag and last check date, the status shown to the user,
// and the user-initiated and background checks. The framework may call the delegate on any
// thread; every status write happens on the main queue. Always held by a shared pointer, which
// the queued work holds weakly. [main]
class UpdaterState : public UpdateServiceProtocol,
                     public platform::UpdaterDelegate,
                     public std::enable_shared_from_this<UpdaterState> {
    Q_OBJECT

public:
    static constexpr QLatin1StringView kBetaChannelName{"beta"};

    explicit UpdaterState(platform::Platform& platform);
    ~UpdaterState() override;

    bool canCheckForUpdates() const override { return canCheckForUpdates_; }
    std::optional<QDateTime> lastUpdateCheckDate() const override { return lastUpdateCheckDate_; }
    UpdateStatus updateStatus() const override { return updateStatus_; }
    // An equal status is stored without telling anyone.
    void setUpdateStatus(const UpdateStatus& status);
    bool automaticChecksEnabled() const override;
    void setAutomaticChecksEnabled(bool on) override;
    UpdateChannel updateChannel() const override;
    // Moving to beta starts a background check (when automatic checks are on).
    void setUpdateChannel(UpdateChannel channel) override;
    std::optional<QString> unavailableReason() const override;
    void checkForUpdates() override;
    void checkInBackgroundIfAutomatic() override;

    platform::Updater* updater() const { return updater_; }
    // Binds the two observations of the updater; the updater must outlive this state's use.
    void setUpdater(platform::Updater* updater);

    // platform::UpdaterDelegate
    QSet<QString> allowedChannels() override;
    void didFindValidUpdate(const platform::UpdateItem& item) override;
    void didNotFindUpdate(const platform::Error& error) override;
    void didAbortWithError(const platform::Error& error) override;
    void didFailToDownloadUpdate(const platform::UpdateItem& item, const platform::Error& error) override;

private:
    void setCanCheckForUpdates(bool value);
    void setLastUpdateCheckDate(const std::optional<QDateTime>& value);
    // Writes the status on the main queue, from any thread.
    void postStatus(UpdateStatus status);

    platform::Platform& platform_;
    bool canCheckForUpdates_ = false;
    std::optional<QDateTime> lastUpdateCheckDate_;
    UpdateStatus updateStatus_;
    platform::Updater* updater_ = nullptr;
    std::vector<platform::Subscription> cancellables_;
};

}  // namespace varomint
