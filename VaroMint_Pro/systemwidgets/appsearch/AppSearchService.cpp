#include "VaroMint_Pro/systemwidgets/appsearch/AppSearchService.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/metadata/MetadataQuery.h"
#include "Platform/ui/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/folders/RasterizedIcon.h"

#include <QCollator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace varomint {

namespace {

constexpr QLatin1StringView kAppSuffix{".app"};
constexpr QLatin1StringView kAppExtension{"app"};
constexpr QLatin1StringView kUserApplicationsFolder{"/Applications"};

// How deep and how far the walk of the user's Applications folder goes: a folder tree made
// by hand is small, and a walk that never ends would leave the search running.
constexpr int kWalkDepthLimit = 16;
constexpr qsizetype kWalkEntryLimit = 20000;

QString trimmedBlanks(const QString& text) {
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

DockItemIconMemo::Key memoKey(const QString& path, ColorScheme scheme) {
    return {AppSearchService::kIconMemoPrefix + path, scheme, 0, AppSearchService::kIconPointSize};
}

std::optional<QString> bundleIdentifierAt(platform::Platform& platform, const QString& path) {
    const std::optional<platform::Bundle> bundle = platform.bundles().bundleAt(path);
    return bundle ? bundle->bundleIdentifier() : std::nullopt;
}

QImage resolveIcon(platform::Platform& platform, const QString& path, const QHash<QString, QImage>& cachedIcons,
                   QHash<QString, QImage>& newIcons) {
    if (const auto cached = cachedIcons.constFind(path); cached != cachedIcons.cend()) return *cached;
    if (const auto made = newIcons.constFind(path); made != newIcons.cend()) return *made;
    const QImage icon = rasterizedIcon(platform.workspace().iconForFile(path), AppSearchService::kIconPointSize);
    newIcons.insert(path, icon);
    return icon;
}

// The application bundles under `folder`, hidden entries skipped, packages not entered,
// symbolic links not followed.
void collectApplications(const platform::FileSystem& files, const QString& folder, int depth, qsizetype& budget,
                         QStringList& out) {
    if (depth > kWalkDepthLimit) return;
    const auto names = files.list(folder);
    if (!names) return;
    for (const QString& name : *names) {
        if (--budget < 0) return;
        if (name.startsWith(u'.')) continue;
        const QString path = folder + u'/' + name;
        if (QFileInfo(name).suffix() == kAppExtension) {
            out.append(path);
            continue;
        }
        const auto attributes = files.attributes(path);
        if (attributes && attributes->isDirectory && !attributes->isSymbolicLink)
            collectApplications(files, path, depth + 1, budget, out);
    }
}

void appendUserApplications(platform::Platform& platform, QList<AppLauncherResult>& results,
                            const std::optional<QString>& filterText, const QHash<QString, QImage>& cachedIcons,
                            QHash<QString, QImage>& newIcons) {
    QSet<QString> known;
    for (const AppLauncherResult& result : std::as_const(results)) known.insert(result.bundlePath);
    QStringList found;
    qsizetype budget = kWalkEntryLimit;
    collectApplications(platform.fileSystem(), platform.locations().home() + kUserApplicationsFolder, 0, budget, found);
    for (const QString& path : std::as_const(found)) {
        if (known.contains(path)) continue;
        const QString displayName = QFileInfo(path).fileName();
        if (filterText && !displayName.contains(*filterText, Qt::CaseInsensitive)) continue;
        results.append({path, AppSearchService::shownName(displayName), path, bundleIdentifierAt(platform, path),
                        resolveIcon(platform, path, cachedIcons, newIcons)});
    }
}

}  // namespace

AppSearchService::AppSearchService(platform::Platform& platform, DockItemIconMemo* iconMemo, QObject* parent)
    : QObject(parent), platform_(platform), iconMemo_(iconMemo) {}

AppSearchService::~AppSearchService() {
    debounceTask_.cancel();
    stopQuery();
}

const QStringList& AppSearchService::searchScopes() {
    if (!searchScopes_)
        searchScopes_ = QStringList{QStringLiteral("/Applications"), QStringLiteral("/System/Applications"),
                                    QStringLiteral("/System/Library/CoreServices"),
                                    platform_.locations().home() + kUserApplicationsFolder};
    return *searchScopes_;
}

QString AppSearchService::shownName(const QString& displayName) {
    return displayName.endsWith(kAppSuffix) ? displayName.chopped(kAppSuffix.size()) : displayName;
}

void AppSearchService::search(const QString& text, bool listAllWhenEmpty) {
    debounceTask_.cancel();
    const QString trimmed = trimmedBlanks(text);
    if (!trimmed.isEmpty() || listAllWhenEmpty) {
        setIsSearching(true);
        // A running query keeps running until the delayed start replaces it.
        debounceTask_ = platform::spawn(
            platform_.executor().main(),
            startAfterDebounce(QPointer(this), trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed)));
        return;
    }
    stopQuery();
    ++buildGeneration_;
    setResults({});
    setIsSearching(false);
}

platform::Task<void> AppSearchService::startAfterDebounce(QPointer<AppSearchService> service, std::optional<QString> text) {
    const platform::Result<void> slept = co_await platform::sleep(kDebounceDelay);
    if (!slept || co_await platform::isCancelled() || !service) co_return;
    service->startQuery(std::move(text));
}

platform::Task<void> AppSearchService::giveUpGathering(QPointer<AppSearchService> service) {
    const platform::Result<void> slept = co_await platform::sleep(kGatheringTimeLimit);
    if (!slept || co_await platform::isCancelled() || !service) co_return;
    service->stopQuery();
    service->setIsSearching(false);
}

void AppSearchService::startQuery(std::optional<QString> text) {
    stopQuery();
    activeSearchText_ = text;
    query_ = std::make_unique<platform::MetadataQuery>(platform_.metadataIndex(), platform_.executor());
    notificationObserver_ = query_->onFinishGathering([self = QPointer(this)] {
        if (self) self->queryDidFinishGathering();
    });
    gatheringLimit_ = platform::spawn(platform_.executor().main(), giveUpGathering(QPointer(this)));
    query_->start({searchScopes(), QString(platform::kUTTypeApplicationBundle), std::move(text), true});
}

void AppSearchService::stopQuery() {
    gatheringLimit_.cancel();
    if (query_) query_->stop();
    notificationObserver_.cancel();
    query_.reset();
}

void AppSearchService::queryDidFinishGathering() {
    if (!query_) return;
    gatheringLimit_.cancel();
    QList<RawItem> items;
    for (const platform::MetadataItem& item : query_->results(kMaxIndexItems)) {
        const std::optional<QString> name = item.displayName.toString();
        const std::optional<QString> path = item.path.toString();
        if (!name || !path) continue;
        items.append({*name, *path, item.bundleIdentifier.toString()});
    }
    const quint64 generation = ++buildGeneration_;
    const std::optional<QString> filterText = activeSearchText_;
    const ColorScheme scheme = systemColorScheme();
    QHash<QString, QImage> cachedIcons;
    if (iconMemo_)
        for (const RawItem& item : std::as_const(items))
            if (const std::optional<QImage> icon = iconMemo_->icon(memoKey(item.path, scheme)))
                cachedIcons.insert(item.path, *icon);

    std::weak_ptr<Life> life = life_;
    platform::Platform& platform = platform_;
    platform_.executor().global(platform::QoS::userInitiated).post(
        [life, &platform, items = std::move(items), filterText, cachedIcons = std::move(cachedIcons), generation, scheme,
         this] {
            QHash<QString, QImage> newIcons;
            QList<AppLauncherResult> results = buildResults(platform, items, filterText, cachedIcons, newIcons);
            platform.executor().main().post([life, generation, scheme, results = std::move(results),
                                             newIcons = std::move(newIcons), this]() mutable {
                // The service is checked here, on its own thread.
                if (life.expired()) return;
                applyResults(generation, scheme, std::move(results), std::move(newIcons));
            });
        });
}

QList<AppLauncherResult> AppSearchService::buildResults(platform::Platform& platform, const QList<RawItem>& items,
                                                        const std::optional<QString>& filterText,
                                                        const QHash<QString, QImage>& cachedIcons,
                                                        QHash<QString, QImage>& newIcons) {
    QList<AppLauncherResult> results;
    results.reserve(items.size());
    for (const RawItem& item : items) {
        const std::optional<QString> identifier =
            item.bundleIdentifier ? item.bundleIdentifier : bundleIdentifierAt(platform, item.path);
        results.append({item.path, shownName(item.name), item.path, identifier,
                        resolveIcon(platform, item.path, cachedIcons, newIcons)});
    }
    appendUserApplications(platform, results, filterText, cachedIcons, newIcons);

    // Keys made once: a listing of every application sorts a few thousand names.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(results.size());
    // Folded first: in the C locale the collator's keys would otherwise keep letter case.
    for (const AppLauncherResult& result : std::as_const(results))
        keys.push_back(collator.sortKey(result.name.toCaseFolded()));
    std::vector<qsizetype> order(results.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
    QList<AppLauncherResult> sorted;
    sorted.reserve(results.size());
    for (const qsizetype i : order) sorted.append(std::move(results[i]));
    return sorted;
}

void AppSearchService::applyResults(quint64 generation, ColorScheme scheme, QList<AppLauncherResult> results,
                                    QHash<QString, QImage> newIcons) {
    if (generation != buildGeneration_) return;
    if (iconMemo_)
        for (auto it = newIcons.cbegin(); it != newIcons.cend(); ++it) iconMemo_->store(it.value(), memoKey(it.key(), scheme));
    setResults(std::move(results));
    setIsSearching(false);
}

void AppSearchService::setResults(QList<AppLauncherResult> results) {
    if (results == results_) return;
    results_ = std::move(results);
    emit resultsChanged();
}

void AppSearchService::setIsSearching(bool searching) {
    if (searching == isSearching_) return;
    isSearching_ = searching;
    emit isSearchingChanged(searching);
}

}  // namespace varomint
