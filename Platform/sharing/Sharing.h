#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/sharing/Constants.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform {

// Why a sharing service cannot take items now.
enum class SharingUnavailability {
    none,               // it can
    noService,          // nothing on this desktop offers it
    noReachableDevice,  // the service runs, but no paired device is in reach
};

// One of the system's sharing services. [main]
class SharingService {
public:
    virtual ~SharingService() = default;
    // Told on the main thread, once, when the items did not reach `destination` (a device's name).
    using SendFailed = std::function<void(const QString& destination)>;

    virtual QString name() const = 0;
    // Hands the items to the service, which asks the user where they go; `failed` hears a send
    // that the service refused or that went unanswered.
    virtual void perform(const QList<QUrl>& items, SendFailed failed) = 0;
};

// The system's sharing services. [main]
class Sharing {
public:
    virtual ~Sharing() = default;
    // The service of that name; none when the system offers none.
    virtual std::shared_ptr<SharingService> sharingServiceNamed(const QString& name) = 0;
    // Why the service of that name cannot take items now.
    virtual SharingUnavailability unavailability(const QString& name) const = 0;
    // Called on the main thread whenever a service comes, goes or changes why it cannot be used.
    virtual Subscription onServicesChanged(Cb<> handler) = 0;

    // The service that sends to nearby devices; none when the system has none.
    std::shared_ptr<SharingService> airDrop() { return sharingServiceNamed(QString(kNSSharingServiceNameSendViaAirDrop)); }
    SharingUnavailability airDropUnavailability() const {
        return unavailability(QString(kNSSharingServiceNameSendViaAirDrop));
    }
};

// A desktop without sharing services: every service is unavailable.
class NoSharing : public Sharing {
public:
    std::shared_ptr<SharingService> sharingServiceNamed(const QString&) override { return nullptr; }
    SharingUnavailability unavailability(const QString&) const override { return SharingUnavailability::noService; }
    Subscription onServicesChanged(Cb<>) override { return {}; }
};

}  // namespace platform
