#pragma once

#include "Platform/sharing/Sharing.h"

#include <QSet>

namespace platform::sim {

class Journal;

// Offers the AirDrop service unless a test takes it away; each share is journalled as
// "sharing.perform" with "service" and "items" (the URLs as strings, in order). [main]
class SimSharing : public Sharing {
public:
    explicit SimSharing(Journal& journal) : journal_(journal) {}
    std::shared_ptr<SharingService> sharingServiceNamed(const QString& name) override;
    void setServiceAvailable(const QString& name, bool available);

private:
    Journal& journal_;
    QSet<QString> unavailable_;
};

}  // namespace platform::sim
