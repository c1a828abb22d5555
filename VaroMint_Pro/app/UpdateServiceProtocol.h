#pragma once

#include "VaroMint_Pro/settingsvalues/UpdateChannel.h"
#include "VaroMint_Pro/app/UpdateStatus.h"

#include <QDateTime>
#include <QObject>

#include <optional>

namespace varomint {

// The update service as the container and the settings views hold it. [main]
class UpdateServiceProtocol : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool canCheckForUpdates() const = 0;
    virtual std::optional<QDateTime> lastUpdateCheckDate() const = 0;
    virtual UpdateStatus updateStatus() const = 0;
    virtual bool automaticChecksEnabled() const = 0;
    virtual void setAutomaticChecksEnabled(bool on) = 0;
    virtual UpdateChannel updateChannel() const = 0;
    virtual void setUpdateChannel(UpdateChannel channel) = 0;
    // Why this system does not update the program itself; none where it does.
    virtual std::optional<QString> unavailableReason() const = 0;
    virtual void checkForUpdates() = 0;
    virtual void checkInBackgroundIfAutomatic() = 0;

signals:
    void canCheckForUpdatesChanged();
    void lastUpdateCheckDateChanged();
    void updateStatusChanged();
    void automaticChecksEnabledChanged();
    void updateChannelChanged();
};

}  // namespace varomint
