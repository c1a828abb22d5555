#pragma once

#include "Platform/core/Types.h"
#include "Platform/metadata/MetadataIndex.h"

#include <QList>

#include <mutex>

namespace platform::sim {

class Journal;
struct Scenario;

// The simulated computer's metadata index: the scenario's applications, then whatever a test
// sets. An item lies in a scope when its path is the scope's folder or inside it. Journalled:
// "metadata.gather" (with "scopes") each time a query gathers.
class SimMetadataIndex final : public MetadataIndex {
public:
    SimMetadataIndex(Journal& journal, QList<MetadataItem> items);

    // The application bundles of the scenario's applications, one item per path.
    static QList<MetadataItem> itemsOf(const Scenario& scenario);

    // Test API.
    void setItems(QList<MetadataItem> items);
    QList<MetadataItem> items() const;
    // Later gatherings never finish (as when the index is rebuilding), or finish again.
    void setGatheringHangs(bool hangs);
    // Called on the gathering's queue each time a query gathers, before the index answers, so
    // that a test can place work between a gathering and what follows it.
    void setOnGather(Cb<> observer);

    std::shared_ptr<const MetadataCatalog> catalog(const QStringList& scopes) override;

private:
    Journal& journal_;
    mutable std::mutex mutex_;
    QList<MetadataItem> items_;
    bool hangs_ = false;
    Cb<> onGather_;
};

}  // namespace platform::sim
