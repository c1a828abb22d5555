#pragma once

#include "Platform/sharing/Sharing.h"

#include "Platform/core/Subscribers.h"

#include <QHash>

namespace platform::sim {

class Journal;

// Offers the AirDrop service unless a test takes it away (saying why); each share is journalled
// as "sharing.perform" with "service" and "items" (the URLs as strings, in order). [main]
class SimSharing : public Sharing {
public:
    explicit SimSharing(Journal& journal) : journal_(journal) {}
    std::shared_ptr<SharingService> sharingServiceNamed(const QString& name) override;
    SharingUnavailability unavailability(const QString& name) const override;
    Subscription onServicesChanged(Cb<> handler) override { return changed_.add(std::move(handler)); }
    void setServiceAvailable(const QString& name, bool available,
                             SharingUnavailability why = SharingUnavailability::noService);

private:
    Journal& journal_;
    QHash<QString, SharingUnavailability> unavailable_;
    Subscribers<> changed_;
};

}  // namespace platform::sim
