#pragma once

#include "Platform/sharing/Constants.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

namespace platform {

// One of the system's sharing services. [main]
class SharingService {
public:
    virtual ~SharingService() = default;
    virtual QString name() const = 0;
    // Hands the items to the service, which asks the user where they go.
    virtual void perform(const QList<QUrl>& items) = 0;
};

// The system's sharing services. [main]
class Sharing {
public:
    virtual ~Sharing() = default;
    // The service of that name; none when the system offers none.
    virtual std::shared_ptr<SharingService> sharingServiceNamed(const QString& name) = 0;
    // The service that sends to nearby devices; none when the system has none.
    std::shared_ptr<SharingService> airDrop() { return sharingServiceNamed(QString(kNSSharingServiceNameSendViaAirDrop)); }
};

// A desktop without sharing services: every service is unavailable.
class NoSharing : public Sharing {
public:
    std::shared_ptr<SharingService> sharingServiceNamed(const QString&) override { return nullptr; }
};

}  // namespace platform
