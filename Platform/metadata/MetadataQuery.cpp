#include "Platform/metadata/MetadataQuery.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/metadata/MetadataCatalog.h"
#include "Platform/metadata/MetadataIndex.h"

#include <algorithm>

namespace platform {

MetadataQuery::MetadataQuery(MetadataIndex& index, Executor& executor) : index_(index), executor_(executor) {}

MetadataQuery::~MetadataQuery() { stop(); }

void MetadataQuery::start(Search search) {
    stop();
    started_ = true;
    gathering_ = true;
    const quint64 run = ++run_;
    // The gathering holds the query weakly: one that finishes after the query is gone is dropped.
    std::weak_ptr<Life> life = life_;
    Queue& main = executor_.main();
    MetadataIndex& index = index_;
    executor_.global(QoS::userInitiated).post([life, run, &main, &index, search = std::move(search), this] {
        if (life.expired()) return;
        const std::shared_ptr<const MetadataCatalog> catalog = index.catalog(search.scopes);
        if (!catalog) return;  // the index never finishes gathering
        QList<MetadataItem> found = catalog->matching(search.contentType, search.nameContains, search.sortByDisplayName);
        main.post([life, run, found = std::move(found), this]() mutable {
            if (life.expired()) return;
            finished(run, std::move(found));
        });
    });
}

void MetadataQuery::stop() {
    // A gathering under way no longer counts.
    ++run_;
    started_ = false;
    gathering_ = false;
}

void MetadataQuery::finished(quint64 run, QList<MetadataItem> results) {
    if (run != run_ || !started_) return;
    gathering_ = false;
    results_ = std::move(results);
    finishGathering_.notify();
}

Subscription MetadataQuery::onFinishGathering(Cb<> callback) { return finishGathering_.add(std::move(callback)); }

QList<MetadataItem> MetadataQuery::results(qsizetype max) const {
    return results_.first(std::clamp<qsizetype>(max, 0, results_.size()));
}

}  // namespace platform
