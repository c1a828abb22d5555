#include "Platform/sim/SimMetadataIndex.h"

#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/ui/Constants.h"

#include <QDir>
#include <QSet>

namespace platform::sim {

using namespace Qt::StringLiterals;

namespace {

bool liesIn(const QString& path, const QStringList& scopes) {
    const QString clean = QDir::cleanPath(path);
    for (const QString& scope : scopes) {
        const QString folder = QDir::cleanPath(scope);
        if (clean == folder || clean.startsWith(folder + u'/')) return true;
    }
    return false;
}

}  // namespace

SimMetadataIndex::SimMetadataIndex(Journal& journal, QList<MetadataItem> items)
    : journal_(journal), items_(std::move(items)) {}

QList<MetadataItem> SimMetadataIndex::itemsOf(const Scenario& scenario) {
    QList<MetadataItem> out;
    QSet<QString> seen;
    for (const ApplicationState& app : scenario.applications) {
        if (!app.path.endsWith(u".app"_s) || seen.contains(app.path)) continue;
        seen.insert(app.path);
        // The index names a bundle after its folder, as the file manager shows it.
        const QString name = QDir(app.path).dirName();
        out.append({Value(name), Value(app.path),
                    app.bundleIdentifier.isEmpty() ? Value() : Value(app.bundleIdentifier),
                    Value(QString(kUTTypeApplicationBundle))});
    }
    return out;
}

void SimMetadataIndex::setItems(QList<MetadataItem> items) {
    std::lock_guard lock(mutex_);
    items_ = std::move(items);
}

QList<MetadataItem> SimMetadataIndex::items() const {
    std::lock_guard lock(mutex_);
    return items_;
}

void SimMetadataIndex::setGatheringHangs(bool hangs) {
    std::lock_guard lock(mutex_);
    hangs_ = hangs;
}

void SimMetadataIndex::setOnGather(Cb<> observer) {
    std::lock_guard lock(mutex_);
    onGather_ = std::move(observer);
}

std::shared_ptr<const MetadataCatalog> SimMetadataIndex::catalog(const QStringList& scopes) {
    journal_.record(u"metadata.gather"_s, {{u"scopes"_s, Value(scopes.join(u':'))}});
    Cb<> observer;
    {
        std::lock_guard lock(mutex_);
        observer = onGather_;
    }
    if (observer) observer();
    QList<MetadataItem> inScope;
    {
        std::lock_guard lock(mutex_);
        if (hangs_) return nullptr;
        for (const MetadataItem& item : std::as_const(items_))
            if (const auto path = item.path.toString(); !path || liesIn(*path, scopes)) inScope.append(item);
    }
    return std::make_shared<const MetadataCatalog>(std::move(inScope));
}

}  // namespace platform::sim
