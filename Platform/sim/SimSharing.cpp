#include "Platform/sim/SimSharing.h"

#include "Platform/sim/Journal.h"

namespace platform::sim {

namespace {

class JournalledService : public SharingService {
public:
    JournalledService(Journal& journal, QString name) : journal_(journal), name_(std::move(name)) {}
    QString name() const override { return name_; }
    void perform(const QList<QUrl>& items, SendFailed) override {
        ValueList urls;
        for (const QUrl& url : items) urls.push_back(url.toString());
        journal_.record(QStringLiteral("sharing.perform"), {{QStringLiteral("service"), name_}, {QStringLiteral("items"), urls}});
    }

private:
    Journal& journal_;
    QString name_;
};

}  // namespace

std::shared_ptr<SharingService> SimSharing::sharingServiceNamed(const QString& name) {
    if (name != kNSSharingServiceNameSendViaAirDrop || unavailable_.contains(name)) return nullptr;
    return std::make_shared<JournalledService>(journal_, name);
}

SharingUnavailability SimSharing::unavailability(const QString& name) const {
    if (name != kNSSharingServiceNameSendViaAirDrop) return SharingUnavailability::noService;
    return unavailable_.value(name, SharingUnavailability::none);
}

void SimSharing::setServiceAvailable(const QString& name, bool available, SharingUnavailability why) {
    if (available) unavailable_.remove(name);
    else unavailable_.insert(name, why == SharingUnavailability::none ? SharingUnavailability::noService : why);
    changed_.notify();
}

}  // namespace platform::sim
