#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/metadata/MetadataItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace platform {

class Executor;
class MetadataCatalog;
class MetadataIndex;

// One search of the metadata index: started with its scopes, content type and name text, it
// gathers off the main thread and then tells its observers, on the main queue, that its results
// are in. A later start or stop drops a gathering still under way. Results do not change after
// gathering: there are no live updates. [main]
class MetadataQuery {
public:
    struct Search {
        QStringList scopes;
        QString contentType;
        std::optional<QString> nameContains;  // matched as text, without regard to case or diacritics
        bool sortByDisplayName = true;

        bool operator==(const Search&) const = default;
    };

    static constexpr qsizetype kDefaultMaxResults = 1000;

    MetadataQuery(MetadataIndex& index, Executor& executor);
    ~MetadataQuery();
    MetadataQuery(const MetadataQuery&) = delete;
    MetadataQuery& operator=(const MetadataQuery&) = delete;

    void start(Search search);
    void stop();
    bool isStarted() const { return started_; }
    bool isGathering() const { return gathering_; }

    // Called on the main queue each time a start's gathering finishes.
    Subscription onFinishGathering(Cb<> callback);

    qsizetype resultCount() const { return results_.size(); }
    // The first `max` results, in the query's order.
    QList<MetadataItem> results(qsizetype max = kDefaultMaxResults) const;

private:
    struct Life {};

    void finished(quint64 run, QList<MetadataItem> results);

    MetadataIndex& index_;
    Executor& executor_;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    quint64 run_ = 0;  // the start whose gathering counts
    bool started_ = false;
    bool gathering_ = false;
    QList<MetadataItem> results_;
    Subscribers<> finishGathering_;
};

}  // namespace platform
