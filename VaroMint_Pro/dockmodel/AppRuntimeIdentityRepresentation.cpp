#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"

#include "Platform/codec/Plist.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/files/FileSystem.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentityCaches.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <chrono>

namespace varomint {

namespace {

constexpr QLatin1StringView kManifestFile{"/Contents/Info.plist"};
constexpr QLatin1StringView kParallAppBundleIdKey{"ParallAppBundleId"};
constexpr QLatin1StringView kParallDataStorageKey{"ParallDataStorage"};
constexpr double kManifestTrustSeconds = 30.0;
constexpr qsizetype kManifestCacheLimit = 256;
constexpr qsizetype kVerdictCacheLimit = 4096;
// A verdict about a process this young may change (its launcher's partner appears later), so
// it is made again once the process is older.
constexpr std::chrono::seconds kYoungProcessAge{15};
// A property list larger than this is no manifest.
constexpr qint64 kMaxManifestBytes = 1024 * 1024;

struct ManifestEntry {
    std::optional<QDateTime> modificationDate;
    std::optional<AppRuntimeIdentity::ParallManifest> manifest;
    double verifiedAt = 0;
};

ProcessWideCache<QHash<QString, ManifestEntry>>& manifestCache() {
    static ProcessWideCache<QHash<QString, ManifestEntry>> cache;
    return cache;
}

struct VerdictKey {
    QString pinnedKey;
    std::optional<QString> storedPath;
    const platform::RunningApplication* instance = nullptr;
    bool operator==(const VerdictKey&) const = default;
};

size_t qHash(const VerdictKey& key, size_t seed = 0) {
    seed = qHashMulti(seed, key.pinnedKey, key.storedPath.has_value());
    if (key.storedPath) seed = ::qHash(*key.storedPath, seed);
    return ::qHash(quintptr(key.instance), seed);
}

struct Verdict {
    bool represents = false;
    bool madeWhileYoung = false;
};

struct VerdictCache {
    QHash<VerdictKey, Verdict> verdicts;
    // Keeps every application named in a key alive, so that its address is not reused.
    QHash<const platform::RunningApplication*, AppRuntimeIdentity::App> instances;
};

ProcessWideCache<VerdictCache>& verdictCache() {
    static ProcessWideCache<VerdictCache> cache;
    return cache;
}

std::optional<QString> nonEmptyText(const platform::Value& value) {
    std::optional<QString> text = value.toString();
    if (!text || text->isEmpty()) return std::nullopt;
    return text;
}

bool isYoung(qint64 pid) {
    const std::optional<QDateTime> started = AppRuntimeIdentity::processStartDate(pid);
    if (!started) return true;
    return started->msecsTo(platform::Platform::current().clock().now()) <
           std::chrono::milliseconds(kYoungProcessAge).count();
}

// The key and stored path of an app item.
struct PinnedApp {
    QString key;
    std::optional<QString> storedPath;
};
std::optional<PinnedApp> pinnedApp(const DockItem& item) {
    const DockItem::App* app = item.as<DockItem::App>();
    if (!app) return std::nullopt;
    return PinnedApp{*item.appKey(), app->applicationPath};
}

// The running applications by what a pinned key can reach them through, so that a pinned item
// is weighed only against the few that may represent it: their own key, each key a browser
// profile extends theirs to (the key's part before a '.'), the target a pinned wrapper names,
// and the application a helper stands for. Indices keep the applications' order.
class RunningAppIndex {
public:
    explicit RunningAppIndex(const QList<AppRuntimeIdentity::App>& apps) {
        keys_.reserve(apps.size());
        for (qsizetype i = 0; i < apps.size(); ++i) {
            keys_.push_back(apps[i] ? AppRuntimeIdentity::appKey(apps[i]) : QString());
            if (!apps[i]) continue;
            byKey_[keys_.back()].push_back(i);
            if (const auto root = AppRuntimeIdentity::passthroughRoot(apps[i])) byRoot_[root->bundleIdentifier].push_back(i);
        }
    }

    const QString& key(qsizetype i) const { return keys_[i]; }
    bool isRunning(const QString& key) const { return byKey_.contains(key); }
    // The applications running under `key`, in order.
    QList<qsizetype> withKey(const QString& key) const { return byKey_.value(key); }

    // The applications that may represent a pinned item under another key, in order: every
    // application that does is among them.
    QList<qsizetype> mayRepresent(const PinnedApp& pinned) const {
        QList<qsizetype> out = byRoot_.value(pinned.key);
        for (qsizetype dot = pinned.key.indexOf(u'.'); dot > 0; dot = pinned.key.indexOf(u'.', dot + 1))
            out.append(byKey_.value(pinned.key.left(dot)));
        if (const auto manifest = AppRuntimeIdentity::pinnedManifest(pinned.key, pinned.storedPath))
            out.append(byKey_.value(manifest->targetBundleIdentifier));
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

private:
    QList<QString> keys_;
    QHash<QString, QList<qsizetype>> byKey_;
    QHash<QString, QList<qsizetype>> byRoot_;
};

std::optional<QUrl> locate(const QString& bundleIdentifier, bool useURLCache) {
    if (useURLCache) return AppRuntimeIdentity::applicationURL(bundleIdentifier, std::nullopt);
    return platform::Platform::current().workspace().urlForApplication(bundleIdentifier);
}

QString nameOfBundle(const QUrl& url) {
    if (std::optional<QString> name = AppRuntimeIdentity::bundleDisplayName(url)) return *name;
    return QFileInfo(url.toLocalFile()).completeBaseName();
}

}  // namespace

namespace identity_detail {
void resetRepresentationCaches() {
    manifestCache().clear();
    verdictCache().clear();
}
}  // namespace identity_detail

std::optional<AppRuntimeIdentity::ParallManifest> AppRuntimeIdentity::readParallManifest(const QString& wrapperPath) {
    platform::Platform& platform = platform::Platform::current();
    const double now = platform.clock().absoluteTime();
    const std::optional<ManifestEntry> trusted = manifestCache().with([&](auto& map) -> std::optional<ManifestEntry> {
        const auto it = map.constFind(wrapperPath);
        if (it == map.constEnd() || now - it->verifiedAt >= kManifestTrustSeconds) return std::nullopt;
        return *it;
    });
    if (trusted) return trusted->manifest;

    const QString file = wrapperPath + kManifestFile;
    std::optional<QDateTime> modified;
    if (const auto attributes = platform.fileSystem().attributes(file); attributes && attributes->modified.isValid())
        modified = attributes->modified;

    const std::optional<ManifestEntry> unchanged = manifestCache().with([&](auto& map) -> std::optional<ManifestEntry> {
        const auto it = map.find(wrapperPath);
        if (it == map.end() || it->modificationDate != modified) return std::nullopt;
        it->verifiedAt = now;
        return *it;
    });
    if (unchanged) return unchanged->manifest;

    std::optional<ParallManifest> manifest;
    if (const auto data = platform.fileSystem().read(file, kMaxManifestBytes)) {
        if (const auto plist = platform::plist::parse(*data); plist && plist->isMap()) {
            if (std::optional<QString> target = nonEmptyText((*plist)[QString(kParallAppBundleIdKey)]))
                manifest = ParallManifest{*target, nonEmptyText((*plist)[QString(kParallDataStorageKey)])};
        }
    }
    const double storedAt = platform.clock().absoluteTime();
    manifestCache().with([&](auto& map) {
        if (map.size() > kManifestCacheLimit) map.clear();
        map.insert(wrapperPath, ManifestEntry{modified, manifest, storedAt});
        return 0;
    });
    return manifest;
}

std::optional<AppRuntimeIdentity::ParallManifest> AppRuntimeIdentity::pinnedManifest(
    const QString& pinnedKey, const std::optional<QString>& storedPath) {
    if (storedPath && platform::Platform::current().fileSystem().exists(*storedPath))
        return readParallManifest(*storedPath);
    const std::optional<QUrl> url = applicationURL(pinnedKey, storedPath);
    if (!url) return std::nullopt;
    return readParallManifest(url->toLocalFile());
}

bool AppRuntimeIdentity::resolve(const QString& pinnedKey, const std::optional<QString>& storedPath, const App& app) {
    if (!app) return false;
    const std::optional<ParallManifest> manifest = pinnedManifest(pinnedKey, storedPath);
    if (!manifest) return false;
    if (appKey(app) != manifest->targetBundleIdentifier) return false;
    if (manifest->dataStoragePath) {
        // Only a substring test: the arguments themselves are neither kept nor logged.
        const QStringList arguments = processArguments(app->processIdentifier());
        for (const QString& argument : arguments)
            if (argument.contains(*manifest->dataStoragePath)) return true;
        return false;
    }
    const std::optional<PassthroughRoot> root = passthroughRoot(app);
    return root && root->bundleIdentifier == pinnedKey;
}

std::optional<AppRuntimeIdentity::RepresentedApplication> AppRuntimeIdentity::representedApplication(const App& app,
                                                                                                  bool useURLCache) {
    if (!app) return std::nullopt;
    const QString key = appKey(app);
    for (const QString& profile : profileIdentifiers(processArguments(app->processIdentifier()))) {
        const QString candidate = key + u'.' + profile;
        if (const std::optional<QUrl> url = locate(candidate, useURLCache))
            return RepresentedApplication{candidate, nameOfBundle(*url), *url};
    }
    if (const std::optional<PassthroughRoot> root = passthroughRoot(app))
        return RepresentedApplication{root->bundleIdentifier, nameOfBundle(root->bundleURL), root->bundleURL};
    return std::nullopt;
}

std::optional<DockItem> AppRuntimeIdentity::representation(const App& app, const std::optional<QString>& givenName,
                                                           bool useURLCache) {
    if (!app) return std::nullopt;
    if (const std::optional<RepresentedApplication> represented = representedApplication(app, useURLCache))
        return DockItem(DockItem::App{represented->bundleIdentifier, represented->name, std::nullopt,
                                      represented->bundleURL.toLocalFile()});
    const std::optional<QString> bundleIdentifier = app->bundleIdentifier();
    if (!bundleIdentifier || bundleIdentifier->isEmpty()) return std::nullopt;
    std::optional<QString> path;
    if (const std::optional<QUrl> url = app->bundleURL()) path = url->toLocalFile();
    return DockItem(DockItem::App{*bundleIdentifier, givenName.value_or(runningAppDisplayName(app)), std::nullopt, path});
}

bool AppRuntimeIdentity::represents(const QString& pinnedKey, const std::optional<QString>& storedPath, const App& app) {
    if (!app) return false;
    const VerdictKey key{pinnedKey, storedPath, app.get()};
    const std::optional<Verdict> cached = verdictCache().with([&](VerdictCache& cache) -> std::optional<Verdict> {
        const auto it = cache.verdicts.constFind(key);
        if (it == cache.verdicts.constEnd()) return std::nullopt;
        return *it;
    });
    const qint64 pid = app->processIdentifier();
    // A verdict made in the first seconds of a process is made once more when it is older.
    if (cached && !(cached->madeWhileYoung && !isYoung(pid))) return cached->represents;
    const Verdict verdict{evaluateRepresentation(pinnedKey, storedPath, app), isYoung(pid)};
    verdictCache().with([&](VerdictCache& cache) {
        if (cache.verdicts.size() > kVerdictCacheLimit) cache = VerdictCache();
        cache.verdicts.insert(key, verdict);
        cache.instances.insert(app.get(), app);
        return 0;
    });
    return verdict.represents;
}

bool AppRuntimeIdentity::evaluateRepresentation(const QString& pinnedKey, const std::optional<QString>& storedPath,
                                                const App& app) {
    if (!app) return false;
    if (profileSuffixMatches(pinnedKey, storedPath, appKey(app), app)) return true;
    if (resolve(pinnedKey, storedPath, app)) return true;
    const std::optional<PassthroughRoot> root = passthroughRoot(app);
    return root && root->bundleIdentifier == pinnedKey;
}

bool AppRuntimeIdentity::profileSuffixMatches(const QString& pinnedKey, const std::optional<QString>& storedPath,
                                              const QString& processKey, const App& app) {
    const QString prefix = processKey + u'.';
    if (processKey.isEmpty() || !pinnedKey.startsWith(prefix)) return false;
    const QString suffix = pinnedKey.mid(prefix.size());
    if (suffix.size() < 8 || containsNonIdentifierCharacters(suffix)) return false;
    if (!preferredApplicationURL(pinnedKey, storedPath)) return false;
    return profileIdentifiers(processArguments(app->processIdentifier())).contains(suffix);
}

bool AppRuntimeIdentity::representsIndirectly(const std::optional<DockItem>& item, const App& app) {
    if (!app || !item) return false;
    const std::optional<PinnedApp> pinned = pinnedApp(*item);
    return pinned && represents(pinned->key, pinned->storedPath, app);
}

AppRuntimeIdentity::App AppRuntimeIdentity::matchingRunningApp(const DockItem& item, const QList<App>& apps,
                                                               const QSet<qint64>& excluded) {
    const std::optional<PinnedApp> pinned = pinnedApp(item);
    if (!pinned) return nullptr;
    QList<App> candidates;
    for (const App& app : apps)
        if (app && !excluded.contains(app->processIdentifier())) candidates.push_back(app);
    for (const App& app : candidates)
        if (appKey(app) == pinned->key) return app;
    for (const App& app : candidates)
        if (represents(pinned->key, pinned->storedPath, app)) return app;
    return nullptr;
}

QHash<QString, AppRuntimeIdentity::App> AppRuntimeIdentity::matchRunningApps(const QList<DockItem>& items,
                                                                             const QList<App>& apps) {
    const RunningAppIndex index(apps);
    QHash<QString, App> result;
    QSet<qint64> claimed;
    QList<const DockItem*> deferred;
    for (const DockItem& item : items) {
        const QString id = item.id();
        if (result.contains(id)) continue;
        const std::optional<PinnedApp> pinned = pinnedApp(item);
        if (!pinned || index.isRunning(pinned->key)) {
            deferred.push_back(&item);
            continue;
        }
        // No process runs under the key: only an indirect relation can match, and it goes first.
        for (const qsizetype i : index.mayRepresent(*pinned)) {
            const App& app = apps[i];
            if (claimed.contains(app->processIdentifier())) continue;
            if (!represents(pinned->key, pinned->storedPath, app)) continue;
            result.insert(id, app);
            claimed.insert(app->processIdentifier());
            break;
        }
    }
    for (const DockItem* item : deferred) {
        const QString id = item->id();
        if (result.contains(id)) continue;
        const std::optional<PinnedApp> pinned = pinnedApp(*item);
        if (!pinned) continue;
        App match;
        for (const qsizetype i : index.withKey(pinned->key))
            if (!claimed.contains(apps[i]->processIdentifier())) {
                match = apps[i];
                break;
            }
        if (!match) match = matchingRunningApp(*item, apps, claimed);
        if (!match) continue;
        result.insert(id, match);
        claimed.insert(match->processIdentifier());
    }
    return result;
}

QSet<qint64> AppRuntimeIdentity::matchedProcessIdentifiers(const QList<DockItem>& items, const QList<App>& apps,
                                                           bool includeGroups) {
    QList<DockItem> flat;
    for (const DockItem& item : items) flat.append(flattenedAppItems(item, includeGroups));
    QSet<qint64> pids;
    const QHash<QString, App> matched = matchRunningApps(flat, apps);
    for (const App& app : matched) pids.insert(app->processIdentifier());
    return pids;
}

QSet<qint64> AppRuntimeIdentity::representingProcessIdentifiers(const QList<DockItem>& items, const QList<App>& apps) {
    QSet<qint64> pids;
    for (const DockItem& item : items) {
        for (const DockItem& member : flattenedAppItems(item, true)) {
            const std::optional<PinnedApp> pinned = pinnedApp(member);
            for (const App& app : apps) {
                if (!app) continue;
                if (appKey(app) == pinned->key || represents(pinned->key, pinned->storedPath, app))
                    pids.insert(app->processIdentifier());
            }
        }
    }
    return pids;
}

QList<DockItem> AppRuntimeIdentity::flattenedAppItems(const DockItem& item, bool includeGroups) {
    if (item.is<DockItem::App>()) return {item};
    QList<DockItem> out;
    if (const DockItem::AppGroup* group = item.as<DockItem::AppGroup>(); group && includeGroups)
        for (const DockItem& member : group->items) out.append(flattenedAppItems(member, true));
    return out;
}

}  // namespace varomint
