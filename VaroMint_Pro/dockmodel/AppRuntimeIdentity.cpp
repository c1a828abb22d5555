#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/bundle/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentityCaches.h"

#include <QFileInfo>
#include <QHash>

#include <chrono>

namespace varomint {

namespace {

constexpr QLatin1StringView kCFBundleDisplayNameKey{"CFBundleDisplayName"};
constexpr QLatin1StringView kApplicationExtension{"app"};

// A folder search that found nothing is made again after this long: an application installed
// meanwhile is found without a restart.
constexpr std::chrono::seconds kApplicationSearchRetryAfter{300};

struct UrlCacheEntry {
    std::optional<QUrl> url;  // none: nothing was found
    platform::Duration searchedAt{};
};

ProcessWideCache<QHash<QString, UrlCacheEntry>>& urlCache() {
    static ProcessWideCache<QHash<QString, UrlCacheEntry>> cache;
    return cache;
}

bool isTrimmable(char32_t scalar) {
    return QChar::isSpace(scalar) || QChar::category(scalar) == QChar::Other_Format;
}

std::optional<QString> infoText(const platform::Bundle& bundle, QLatin1StringView key) {
    return bundle.objectForInfoDictionaryKey(QString(key)).toString();
}

std::optional<QUrl> searchFolder(const QString& folder, const QString& bundleIdentifier, int depth) {
    // Deep enough for any real layout; a link loop cannot run away.
    constexpr int kMaxDepth = 16;
    if (depth > kMaxDepth) return std::nullopt;
    platform::FileSystem& files = platform::Platform::current().fileSystem();
    const platform::Result<QStringList> entries = files.list(folder);
    if (!entries) return std::nullopt;
    for (const QString& name : *entries) {
        if (name.startsWith(u'.')) continue;
        const QString path = folder + u'/' + name;
        if (QFileInfo(name).suffix() == kApplicationExtension) {
            // A package: its contents are not entered.
            const QUrl url = QUrl::fromLocalFile(path);
            if (AppRuntimeIdentity::bundleIdentifierMatches(url, bundleIdentifier)) return url;
            continue;
        }
        if (files.isDirectory(path).value_or(false))
            if (auto found = searchFolder(path, bundleIdentifier, depth + 1)) return found;
    }
    return std::nullopt;
}

}  // namespace

namespace identity_detail {
void resetUrlCache() { urlCache().clear(); }
}  // namespace identity_detail

QString AppRuntimeIdentity::appKey(const App& app) {
    if (!app) return {};
    if (const std::optional<QString> bundleIdentifier = app->bundleIdentifier(); bundleIdentifier && !bundleIdentifier->isEmpty())
        return *bundleIdentifier;
    return runningAppDisplayName(app);
}

QString AppRuntimeIdentity::runningAppDisplayName(const App& app) {
    if (!app) return {};
    if (const std::optional<QUrl> url = app->bundleURL())
        if (std::optional<QString> name = bundleDisplayName(*url)) return *name;
    return sanitizedName(app->localizedName().value_or(QString()));
}

std::optional<QString> AppRuntimeIdentity::bundleDisplayName(const QUrl& bundleURL) {
    const QString path = bundleURL.toLocalFile();
    if (path.isEmpty()) return std::nullopt;
    if (const std::optional<platform::Bundle> bundle = platform::Platform::current().bundles().bundleAt(path)) {
        if (auto name = infoText(*bundle, kCFBundleDisplayNameKey)) return sanitizedName(*name);
        if (auto name = infoText(*bundle, platform::kCFBundleNameKey)) return sanitizedName(*name);
    }
    // The name the file manager shows: the folder's name without its extension.
    if (!platform::Platform::current().fileSystem().exists(path)) return std::nullopt;
    const QString name = QFileInfo(path).completeBaseName();
    if (name.isEmpty()) return std::nullopt;
    return sanitizedName(name);
}

QString AppRuntimeIdentity::sanitizedName(const QString& name) {
    const QList<uint> scalars = name.toUcs4();
    qsizetype begin = 0;
    qsizetype end = scalars.size();
    while (begin < end && isTrimmable(scalars[begin])) ++begin;
    while (end > begin && isTrimmable(scalars[end - 1])) --end;
    if (begin == 0 && end == scalars.size()) return name;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(scalars.constData() + begin), end - begin);
}

bool AppRuntimeIdentity::bundleIdentifierMatches(const QUrl& url, const QString& bundleIdentifier) {
    const QString path = url.toLocalFile();
    platform::Platform& platform = platform::Platform::current();
    if (path.isEmpty() || !platform.fileSystem().exists(path)) return false;
    const std::optional<platform::Bundle> bundle = platform.bundles().bundleAt(path);
    if (!bundle) return false;
    const std::optional<QString> identifier = bundle->bundleIdentifier();
    return identifier && *identifier == bundleIdentifier;
}

std::optional<QUrl> AppRuntimeIdentity::preferredApplicationURL(const QString& bundleIdentifier,
                                                                const std::optional<QString>& storedPath) {
    if (storedPath) {
        const QUrl stored = QUrl::fromLocalFile(*storedPath);
        if (bundleIdentifierMatches(stored, bundleIdentifier)) return stored;
    }
    return platform::Platform::current().workspace().urlForApplication(bundleIdentifier);
}

std::optional<QUrl> AppRuntimeIdentity::applicationURL(const QString& bundleIdentifier,
                                                       const std::optional<QString>& storedPath) {
    if (std::optional<QUrl> preferred = preferredApplicationURL(bundleIdentifier, storedPath)) return preferred;
    const platform::Duration now = platform::Platform::current().clock().uptime();
    const std::optional<UrlCacheEntry> cached = urlCache().with([&](auto& map) -> std::optional<UrlCacheEntry> {
        if (const auto it = map.constFind(bundleIdentifier); it != map.constEnd()) return *it;
        return std::nullopt;
    });
    if (cached) {
        if (cached->url && bundleIdentifierMatches(*cached->url, bundleIdentifier)) return cached->url;
        if (!cached->url && now - cached->searchedAt < kApplicationSearchRetryAfter) return std::nullopt;
    }
    // The search walks folders and reads bundles; it runs without the lock, so a caller on the
    // main thread never waits for another thread's search.
    const std::optional<QUrl> found = searchApplicationFolders(bundleIdentifier);
    urlCache().with([&](auto& map) {
        map.insert(bundleIdentifier, UrlCacheEntry{found, now});
        return 0;
    });
    return found;
}

std::optional<QUrl> AppRuntimeIdentity::searchApplicationFolders(const QString& bundleIdentifier) {
    for (const QString& folder : platform::Platform::current().locations().applicationDirectories())
        if (std::optional<QUrl> found = searchFolder(folder, bundleIdentifier, 0)) return found;
    return std::nullopt;
}

void AppRuntimeIdentity::resetCaches() {
    identity_detail::resetUrlCache();
    identity_detail::resetProcessCaches();
    identity_detail::resetRepresentationCaches();
}

}  // namespace varomint
