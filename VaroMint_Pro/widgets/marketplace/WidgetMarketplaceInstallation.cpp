#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include "Platform/archive/ZipArchive.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/files/AtomicWriteTemporaries.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/http/HttpClient.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceError.h"
#include "VaroMint_Pro/widgets/plugins/LoadedWidgetBundle.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

namespace varomint {

namespace {

constexpr QLatin1StringView kBundleExtension{".bundle"};
constexpr qint64 kDefaultMaxSlotSpan = 2;
// Everything of one install (the download and the unpacked copy) lives in one folder of the
// private temporary folder named so; none is in use before the program has started.
constexpr QLatin1StringView kInstallFolderPrefix{"WidgetInstall-"};
// An installed build set aside while its replacement moves in, and a bundle folder on its way
// out: "<name>.bundle.replaced-<uuid>" and "<name>.bundle.removing-<uuid>".
constexpr QLatin1StringView kSetAsideInfix{".replaced-"};
constexpr QLatin1StringView kRetiredInfix{".removing-"};

QString uuidString() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Group 1 is the bundle's own name, group 2 the infix.
const QRegularExpression& asideNamePattern() {
    static const QRegularExpression pattern(QStringLiteral("^(.+\\.bundle)(%1|%2)[0-9a-f-]{36}$")
                                                .arg(QRegularExpression::escape(kSetAsideInfix),
                                                     QRegularExpression::escape(kRetiredInfix)));
    return pattern;
}

// Deletes a bundle folder by first renaming it out of the bundle names, so a deletion cut short
// never leaves part of a bundle that is listed or loaded; the launch sweep finishes it.
void retireFolder(platform::FileSystem& files, const QString& path) {
    const QString retired = path + kRetiredInfix + uuidString();
    if (files.move(path, retired)) (void)files.remove(retired);
    else (void)files.remove(path);
}

platform::Error installError(qint64 code, const QString& text) {
    return {QString(kWidgetInstallationErrorDomain), code, text};
}

// The archive's bundle folder: `bundleFilename` without its four-character extension, when that
// is one plain path component.
std::optional<QString> sourceFolderName(const QString& bundleFilename) {
    if (bundleFilename.contains(u'/') || bundleFilename.contains(u'\\') || bundleFilename.contains(QChar(0)))
        return std::nullopt;
    const QString name = bundleFilename.chopped(std::min<qsizetype>(4, bundleFilename.size()));
    if (bundleFilename.size() <= 4 || name.isEmpty() || name == QLatin1StringView(".") ||
        name == QLatin1StringView(".."))
        return std::nullopt;
    return name;
}

QString destinationFolderName(const QString& sourceName, const QString& hash) {
    QString base = sourceName;
    base.replace(kBundleExtension, QStringLiteral("-"));
    return base + hash.left(8) + kBundleExtension;
}

// Hashes the downloaded file and unpacks it: the blocking part of an install, run off the
// main thread. The hash is proved before anything is unpacked.
struct Unpacked {
    qint64 bytes = 0;
    QString hash;
    bool hashMatches = false;
    platform::ExtractionResult extraction;
};

platform::Result<Unpacked> hashAndUnpack(const QString& archivePath, const QString& expectedHash,
                                         const QString& temporaryFolder) {
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(platform::Error{QString(platform::kCocoaErrorDomain), platform::kFileReadNoSuchFile,
                                               file.errorString()});
    QCryptographicHash sha(QCryptographicHash::Sha256);
    if (!sha.addData(&file))
        return std::unexpected(platform::Error{QString(platform::kCocoaErrorDomain), platform::kFileReadUnknown,
                                               file.errorString()});
    Unpacked out;
    out.bytes = file.size();
    out.hash = QString::fromLatin1(sha.result().toHex());
    out.hashMatches = out.hash == expectedHash;
    if (!out.hashMatches) return out;
    out.extraction = platform::extractOverwriting(archivePath, temporaryFolder);
    return out;
}

// A link anywhere in the bundle could point its code or resources elsewhere after the move.
bool containsLink(const QString& folder) {
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink()) return true;
    }
    return false;
}

}  // namespace

// The bundle folders in the widgets folder by their "CFBundleIdentifier", each list in listing
// order; empty when the folder cannot be listed.
QMap<QString, QStringList> WidgetMarketplace::bundleFoldersByWidget() {
    platform::Platform& platform = platform::Platform::current();
    const QString directory = widgetsDirectory();
    QMap<QString, QStringList> folders;
    for (const QString& name : platform.fileSystem().list(directory).value_or(QStringList())) {
        if (!name.endsWith(kBundleExtension)) continue;
        const QString path = directory + u'/' + name;
        const std::optional<platform::Bundle> bundle = platform.bundles().bundleAt(path);
        if (const std::optional<QString> id = bundle ? bundle->bundleIdentifier() : std::nullopt) folders[*id].append(path);
    }
    return folders;
}

QStringList WidgetMarketplace::installedBundleFolders(const QString& widgetId) const {
    return bundleFoldersByWidget().value(widgetId);
}

platform::Task<platform::Result<void>> WidgetMarketplace::install(MarketplaceWidgetEntry entry) {
    platform::Platform& platform = platform::Platform::current();
    platform::FileSystem& files = platform.fileSystem();

    if (entry.requiresFeatureLevel && *entry.requiresFeatureLevel > clientFeatureLevel) {
        debugLog(u"[Marketplace] Install blocked, client too old",
                 QStringLiteral("id=%1 requires=%2 client=%3").arg(entry.id).arg(*entry.requiresFeatureLevel).arg(clientFeatureLevel));
        co_return std::unexpected(MarketplaceError::clientOutdated().toError());
    }
    const std::optional<QString> sourceName = sourceFolderName(entry.bundleFilename);
    if (!sourceName)
        co_return std::unexpected(installError(
            kInvalidBundleFilename, QStringLiteral("The widget's bundle file name is not valid: ") + entry.bundleFilename));

    debugLog(u"[Marketplace] Installing", QStringLiteral("id=%1 file=%2").arg(entry.id, entry.bundleFilename));
    const QString widgets = widgetsDirectory();
    if (!createWidgetsDirectory())
        co_return std::unexpected(platform::Error{QString(platform::kCocoaErrorDomain), platform::kFileWriteUnknown,
                                                  QStringLiteral("The widgets folder could not be created: ") + widgets});
    const auto temporary = platform.locations().temporary();
    if (!temporary) co_return std::unexpected(temporary.error());

    const QString installFolder = *temporary + u'/' + kInstallFolderPrefix + uuidString();
    if (auto made = files.createDirectory(installFolder, 0700); !made) co_return std::unexpected(made.error());
    const auto cleanUp = [&files, installFolder] { (void)files.remove(installFolder); };

    const QUrl url = bundleURL(entry);
    debugLog(u"[Marketplace] Downloading", url.toString(QUrl::FullyEncoded));
    platform::HttpRequest request;
    request.url = url;
    request.maxBytes = platform::ArchiveLimits{}.maxTotalBytes;
    const auto downloaded = co_await platform.httpClient().download(std::move(request), installFolder);
    if (!downloaded) {
        cleanUp();
        co_return std::unexpected(downloaded.error());
    }
    const QString archivePath = downloaded->filePath;
    if (downloaded->statusCode) {
        debugLog(u"[Marketplace] Download response",
                 QStringLiteral("status=%1 url=%2").arg(*downloaded->statusCode).arg(url.fileName()));
        if (*downloaded->statusCode != 200) {
            cleanUp();
            co_return std::unexpected(MarketplaceError::downloadFailed(*downloaded->statusCode).toError());
        }
    }

    const QString unpackFolder = installFolder + u'/' + uuidString();
    if (auto made = files.createDirectory(unpackFolder, 0700); !made) {
        cleanUp();
        co_return std::unexpected(made.error());
    }

    co_await platform::on(platform.executor().global(platform::QoS::userInitiated));
    const auto unpacked = hashAndUnpack(archivePath, entry.sha256, unpackFolder);
    co_await platform::on(platform.executor().main());

    if (!unpacked) {
        cleanUp();
        co_return std::unexpected(unpacked.error());
    }
    debugLog(u"[Marketplace] Downloaded", QString::number(unpacked->bytes) + QStringLiteral(" bytes"));
    debugLog(u"[Marketplace] SHA-256", QStringLiteral("expected=%1 got=%2").arg(entry.sha256, unpacked->hash));
    if (!unpacked->hashMatches) {
        debugLog(u"[Marketplace] Hash mismatch!");
        cleanUp();
        co_return std::unexpected(MarketplaceError::hashMismatch().toError());
    }
    debugLog(u"[Marketplace] Unzip exit code", QString::number(unpacked->extraction.status));
    if (!unpacked->extraction.succeeded()) {
        debugLog(u"[Marketplace] Unzip refused", unpacked->extraction.reason);
        cleanUp();
        co_return std::unexpected(MarketplaceError::unzipFailed().toError());
    }

    const QString sourceFolder = unpackFolder + u'/' + *sourceName;
    const QString destinationName = destinationFolderName(*sourceName, unpacked->hash);
    const QString destination = widgets + u'/' + destinationName;

    // The unpacked bundle must be the entry's widget before it may replace anything.
    const QFileInfo source(sourceFolder);
    if (!source.isDir() || source.isSymLink()) {
        cleanUp();
        co_return std::unexpected(platform::Error{QString(platform::kCocoaErrorDomain), platform::kFileNoSuchFile,
                                                  QStringLiteral("The archive holds no folder named ") + *sourceName});
    }
    if (containsLink(sourceFolder)) {
        debugLog(u"[Marketplace] Bundle holds a link", *sourceName);
        cleanUp();
        co_return std::unexpected(MarketplaceError::unzipFailed().toError());
    }
    const std::optional<platform::Bundle> unpackedBundle = platform.bundles().bundleAt(sourceFolder);
    if (!unpackedBundle || unpackedBundle->bundleIdentifier() != entry.id) {
        cleanUp();
        co_return std::unexpected(installError(
            kIdentifierMismatch, QStringLiteral("The downloaded widget is not the widget ") + entry.id));
    }

    // The build carries the hash it is recorded under, so that at launch the record can pick it
    // out from another build of the widget an interrupted update left beside it.
    if (auto written = files.writeAtomically(sourceFolder + u'/' + installedHashFileName, entry.currentHash().toUtf8());
        !written) {
        cleanUp();
        co_return std::unexpected(written.error());
    }

    // A copy of this very build is set aside, so the new one can take its name and the old
    // one can come back if the new one does not load.
    QString setAside;
    if (files.exists(destination)) {
        setAside = destination + kSetAsideInfix + uuidString();
        if (auto moved = files.move(destination, setAside); !moved) {
            cleanUp();
            co_return std::unexpected(moved.error());
        }
    }
    debugLog(u"[Marketplace] Moving bundle", *sourceName + QStringLiteral(" \u2192 ") + destinationName);
    debugLog(u"[Marketplace] Unzip contents", files.list(unpackFolder).value_or(QStringList()).join(QStringLiteral(", ")));
    if (auto moved = files.move(sourceFolder, destination); !moved) {
        if (!setAside.isEmpty()) (void)files.move(setAside, destination);
        cleanUp();
        co_return std::unexpected(moved.error());
    }

    debugLog(u"[Marketplace] Loading new bundle", destinationName);
    std::optional<LoadedPlugin> loaded = loadBundle(destination);
    if (loaded && loaded->provider->widgetId() != entry.id) {
        loaded->bundle->unload();
        loaded.reset();
    }
    if (!loaded) {
        // The installed copy stays as it was: loaded, recorded and on disk.
        debugLog(u"[Marketplace] FAILED to load newly installed bundle", destination);
        retireFolder(files, destination);
        if (!setAside.isEmpty()) (void)files.move(setAside, destination);
        cleanUp();
        co_return std::unexpected(installError(
            kLoadFailed, QStringLiteral("The widget could not be loaded. The installed version was kept.")));
    }

    // Recording the new build is what installs it: the record is saved before any older build
    // goes, so a stop at any moment leaves a whole build that the record names, or the old
    // record and its build.
    auto hashes = defaults_.get(SettingsKeys::installedMarketplaceWidgetHashes());
    hashes.insert(entry.id, entry.currentHash());
    (void)defaults_.set(SettingsKeys::installedMarketplaceWidgetHashes(), hashes);
    (void)defaults_.domain().synchronize();

    // Only now is the old copy retired: unloaded, and every older folder of the widget deleted.
    if (const auto old = loadedBundles_.value(entry.id)) {
        debugLog(u"[Marketplace] Unloading old bundle", entry.id);
        old->unload();
    }
    unregisterWidget(entry.id);
    if (!setAside.isEmpty()) (void)files.remove(setAside);
    for (const QString& folder : installedBundleFolders(entry.id)) {
        if (folder == destination) continue;
        debugLog(u"[Marketplace] Removing old bundle dir", QFileInfo(folder).fileName());
        retireFolder(files, folder);
    }

    const QString providerId = loaded->provider->widgetId();
    registerWidget(providerId, loaded->provider, loaded->bundle);
    readMaxSlotSpan(providerId, loaded->bundle->bundle());

    auto spans = defaults_.get(SettingsKeys::marketplaceWidgetMaxSlotSpans());
    spans.insert(providerId, entry.maxSlotSpan.value_or(kDefaultMaxSlotSpan));
    (void)defaults_.set(SettingsKeys::marketplaceWidgetMaxSlotSpans(), spans);
    clearMaxSlotSpanCache();
    auto updates = defaults_.get(SettingsKeys::marketplaceWidgetIdsWithUpdates());
    updates.remove(providerId);
    (void)defaults_.set(SettingsKeys::marketplaceWidgetIdsWithUpdates(), updates);
    const qint64 generation = defaults_.get(SettingsKeys::marketplaceWidgetGeneration()) + 1;
    (void)defaults_.set(SettingsKeys::marketplaceWidgetGeneration(), generation);
    debugLog(u"[Marketplace] Install complete", QStringLiteral("id=%1 generation=%2").arg(providerId).arg(generation));

    cleanUp();
    co_return platform::Result<void>();
}

void WidgetMarketplace::remove(const QString& widgetId) {
    debugLog(u"[Marketplace] Removing widget", widgetId);
    if (const auto bundle = loadedBundles_.value(widgetId)) bundle->unload();
    unregisterWidget(widgetId);
    forgetWidget(widgetId);
    // Every copy goes: one left behind would load again at the next start.
    platform::FileSystem& files = platform::Platform::current().fileSystem();
    for (const QString& folder : installedBundleFolders(widgetId)) retireFolder(files, folder);
}

void WidgetMarketplace::removeInstallLeftovers() {
    platform::Platform& platform = platform::Platform::current();
    platform::FileSystem& files = platform.fileSystem();
    if (const auto temporary = platform.locations().temporary())
        for (const QString& name : files.list(*temporary).value_or(QStringList()))
            if (name.startsWith(kInstallFolderPrefix)) {
                debugLog(u"[Marketplace] Removing unfinished install", name);
                (void)files.remove(*temporary + u'/' + name);
            }

    const QString widgets = widgetsDirectory();
    for (const QString& name : files.list(widgets).value_or(QStringList())) {
        const QString path = widgets + u'/' + name;
        // A copy into the folder that never got its name.
        if (platform::atomicWriteTarget(name)) {
            debugLog(u"[Marketplace] Removing unfinished copy", name);
            (void)files.remove(path);
            continue;
        }
        const QRegularExpressionMatch aside = asideNamePattern().match(name);
        if (!aside.hasMatch()) continue;
        const QString bundle = widgets + u'/' + aside.captured(1);
        // A set-aside build whose replacement never moved in is still the installed one.
        if (aside.captured(2) == kSetAsideInfix && !files.attributes(bundle)) {
            debugLog(u"[Marketplace] Restoring set-aside bundle", aside.captured(1));
            if (files.move(path, bundle)) continue;
        }
        debugLog(u"[Marketplace] Removing leftover bundle dir", name);
        (void)files.remove(path);
    }
    keepOneBuildOfEachWidget();
}

// An update stopped between moving its build in and retiring the old one leaves two builds of
// one widget; the record says which one was installed. Without a record naming one, the newest
// stays: the build an update moves in is the one it keeps.
void WidgetMarketplace::keepOneBuildOfEachWidget() {
    platform::FileSystem& files = platform::Platform::current().fileSystem();
    const QMap<QString, QString> recorded = defaults_.get(SettingsKeys::installedMarketplaceWidgetHashes());
    const QMap<QString, QStringList> byWidget = bundleFoldersByWidget();
    for (auto widget = byWidget.cbegin(); widget != byWidget.cend(); ++widget) {
        if (widget.value().size() < 2) continue;
        struct Build {
            QString path;
            QDateTime modified;
        };
        QList<Build> builds;
        for (const QString& path : widget.value()) {
            const auto attributes = files.attributes(path);
            builds.append({path, attributes ? attributes->modified : QDateTime()});
        }
        std::stable_sort(builds.begin(), builds.end(), [](const Build& a, const Build& b) {
            return a.modified != b.modified ? a.modified > b.modified : a.path < b.path;
        });
        auto kept = builds.cbegin();
        if (recorded.contains(widget.key())) {
            const QByteArray hash = recorded.value(widget.key()).toUtf8();
            const auto named = std::find_if(builds.cbegin(), builds.cend(), [&](const Build& build) {
                return files.read(build.path + u'/' + installedHashFileName, hash.size() + 1).value_or(QByteArray()) == hash;
            });
            if (named != builds.cend()) kept = named;
        }
        for (auto build = builds.cbegin(); build != builds.cend(); ++build) {
            if (build == kept) continue;
            debugLog(u"[Marketplace] Removing extra build", QFileInfo(build->path).fileName());
            retireFolder(files, build->path);
        }
    }
}

void WidgetMarketplace::forgetWidget(const QString& widgetId) {
    auto hashes = defaults_.get(SettingsKeys::installedMarketplaceWidgetHashes());
    hashes.remove(widgetId);
    (void)defaults_.set(SettingsKeys::installedMarketplaceWidgetHashes(), hashes);
    auto spans = defaults_.get(SettingsKeys::marketplaceWidgetMaxSlotSpans());
    spans.remove(widgetId);
    (void)defaults_.set(SettingsKeys::marketplaceWidgetMaxSlotSpans(), spans);
    clearMaxSlotSpanCache();
    auto updates = defaults_.get(SettingsKeys::marketplaceWidgetIdsWithUpdates());
    updates.remove(widgetId);
    (void)defaults_.set(SettingsKeys::marketplaceWidgetIdsWithUpdates(), updates);
    emit widgetForgotten(widgetId);
    (void)defaults_.set(SettingsKeys::marketplaceWidgetGeneration(),
                        defaults_.get(SettingsKeys::marketplaceWidgetGeneration()) + 1);
}

}  // namespace varomint
