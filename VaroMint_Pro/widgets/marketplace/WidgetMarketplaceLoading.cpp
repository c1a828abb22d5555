#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/plugins/PluginLibraries.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"
#include "VaroMint_Pro/widgets/catalogue/WidgetCatalogue.h"
#include "VaroMint_Pro/widgets/plugins/LoadedWidgetBundle.h"
#include "VaroMint_Pro/widgets/plugins/PluginHostApi.h"
#include "VaroMint_Pro/widgets/plugins/PluginInstance.h"
#include "VaroMint_Pro/widgets/plugins/PluginWidgetProvider.h"
#include "VaroMint_Pro/widgets/plugins/PluginWitnesses.h"

#include <QCollator>
#include <QFileInfo>
#include <QSet>

namespace varomint {

namespace {

constexpr QLatin1StringView kBundleExtension{"bundle"};
constexpr QLatin1StringView kIdentifierKey{"CFBundleIdentifier"};
constexpr QLatin1StringView kNameKey{"CFBundleName"};
constexpr QLatin1StringView kExecutableKey{"CFBundleExecutable"};
constexpr QLatin1StringView kMaxSlotSpanKey{"maxSlotSpan"};
// What the installed list shows for a widget whose code is not loaded.
constexpr QLatin1StringView kUnloadedWidgetSymbol{"puzzlepiece.extension"};
// A plug-in library larger than this is not read whole to count its markers.
constexpr qint64 kMaxExecutableBytes = 256LL * 1024 * 1024;

platform::Platform& current() { return platform::Platform::current(); }

QString folderName(const QString& path) { return QFileInfo(path).fileName(); }
QString baseName(const QString& path) { return QFileInfo(path).completeBaseName(); }
bool hasBundleExtension(const QString& name) { return QFileInfo(name).suffix() == kBundleExtension; }

std::optional<QString> infoString(const platform::Bundle& bundle, QLatin1StringView key) {
    return bundle.objectForInfoDictionaryKey(key).toString();
}

std::optional<QString> infoString(const QString& bundlePath, QLatin1StringView key) {
    const std::optional<platform::Bundle> bundle = current().bundles().bundleAt(bundlePath);
    return bundle ? infoString(*bundle, key) : std::nullopt;
}

// "CFBundleExecutable", else the folder's name without its extension.
QString executableName(const QString& bundlePath, const std::optional<platform::Bundle>& bundle) {
    if (bundle)
        if (std::optional<QString> name = infoString(*bundle, kExecutableKey)) return *name;
    return baseName(bundlePath);
}

QString executablePath(const QString& bundlePath, const QString& name) {
    return bundlePath + QLatin1StringView("/Contents/MacOS/") + name;
}

// Code in the widgets folder runs inside the dock: whatever another user could have written is
// refused. Each step from the bundle folder to its library must be ours, not a link, and
// writable by nobody else.
std::optional<QString> untrustedPart(const QString& bundlePath, const QString& executable) {
    const platform::FileSystem& files = current().fileSystem();
    const QString parts[] = {bundlePath, bundlePath + QLatin1StringView("/Contents"),
                             bundlePath + QLatin1StringView("/Contents/MacOS"), executable};
    for (const QString& part : parts) {
        const platform::Result<platform::FileAttributes> attributes = files.attributes(part);
        if (!attributes || attributes->isSymbolicLink || !attributes->isOwnedByCurrentUser ||
            (attributes->permissions & 0022) != 0)
            return part;
        if (part == executable && !attributes->isRegularFile) return part;
    }
    return std::nullopt;
}

void refuseWidgetId(const QString& widgetId, const std::optional<QString>& identifier, const QString& bundlePath) {
    debugLog(u"[Marketplace] Refusing widget id",
             QStringLiteral("id=%1 bundle=%2 path=%3")
                 .arg(widgetId, identifier.value_or(QStringLiteral("unknown")), folderName(bundlePath)));
}

void bumpGeneration(Defaults& defaults) {
    defaults.set(SettingsKeys::marketplaceWidgetGeneration(), defaults.get(SettingsKeys::marketplaceWidgetGeneration()) + 1);
}

template <typename Map>
Map keepOnly(const Map& map, const QSet<QString>& ids) {
    Map kept;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (ids.contains(it.key())) kept.insert(it.key(), it.value());
    return kept;
}

}  // namespace

QString WidgetMarketplace::widgetsDirectory() {
    return current().locations().applicationSupport() + QLatin1StringView("/Widgets");
}

bool WidgetMarketplace::createWidgetsDirectory() {
    platform::FileSystem& files = current().fileSystem();
    const QString folder = widgetsDirectory();
    if (files.isDirectory(folder) == true) return true;
    return files.createDirectory(folder, 0700).has_value();
}

std::uint32_t WidgetMarketplace::expectedWitnessCount() {
    if (!expectedWitnessCount_) {
        const char* mangled = vmp_provider_protocol_mangled_name();
        platform::PluginLibraries& libraries = current().pluginLibraries();
        expectedWitnessCount_ = readExpectedWitnessCount(
            mangled ? std::optional<QString>(QString::fromUtf8(mangled)) : std::nullopt,
            [&libraries](std::string_view symbol) { return libraries.globalSymbol(symbol); });
    }
    return *expectedWitnessCount_;
}

WidgetMarketplace::Compatibility WidgetMarketplace::bundleCompatibility(const QString& bundlePath) {
    const std::uint32_t expected = expectedWitnessCount();
    if (expected == 0) return Compatibility::compatible;
    const std::optional<platform::Bundle> bundle = current().bundles().bundleAt(bundlePath);
    const QString name = executableName(bundlePath, bundle);
    // A name that leaves the bundle is refused when loading; it says nothing of the SDK.
    if (!isPlainExecutableName(name)) return Compatibility::compatible;
    const QString path = executablePath(bundlePath, name);
    const platform::Result<QByteArray> bytes = current().fileSystem().readRegularFile(path, kMaxExecutableBytes);
    if (!bytes) {
        debugLog(u"[Marketplace] Could not read bundle binary", path);
        // What cannot be checked is not run; a folder that is no bundle is refused on opening.
        return bundle ? Compatibility::unreadable : Compatibility::compatible;
    }
    const qsizetype found = countProviderWitnesses(*bytes);
    const bool compatible = found >= qsizetype(expected);
    debugLog(QStringLiteral("[Marketplace] Witness check: ") + name,
             QStringLiteral("%1/%2 \u2014 %3")
                 .arg(found)
                 .arg(expected)
                 .arg(compatible ? QLatin1StringView("OK") : QLatin1StringView("INCOMPATIBLE")));
    return compatible ? Compatibility::compatible : Compatibility::olderSdk;
}

bool WidgetMarketplace::checkBundleWitnesses(const QString& bundlePath) {
    return bundleCompatibility(bundlePath) == Compatibility::compatible;
}

std::optional<WidgetMarketplace::LoadedPlugin> WidgetMarketplace::loadBundle(const QString& bundlePath) {
    if (!checkBundleWitnesses(bundlePath)) return std::nullopt;
    return loadCheckedBundle(bundlePath);
}

std::optional<WidgetMarketplace::LoadedPlugin> WidgetMarketplace::loadCheckedBundle(const QString& bundlePath) {
    const std::optional<platform::Bundle> bundle = current().bundles().bundleAt(bundlePath);
    if (!bundle) {
        debugLog(u"[Marketplace] Bundle(url:) returned nil", bundlePath);
        return std::nullopt;
    }
    const QString name = executableName(bundlePath, bundle);
    if (!isPlainExecutableName(name)) {
        debugLog(u"[Marketplace] Refusing bundle executable outside the bundle", folderName(bundlePath) + QLatin1StringView(": ") + name);
        return std::nullopt;
    }
    const QString executable = executablePath(bundlePath, name);
    if (const std::optional<QString> part = untrustedPart(bundlePath, executable)) {
        debugLog(u"[Marketplace] Refusing bundle not owned by the user or writable by others", *part);
        return std::nullopt;
    }
    // A bundle that claims a built-in widget's id is refused before any of its code runs.
    const std::optional<QString> identifier = infoString(*bundle, kIdentifierKey);
    if (identifier && builtInWidgetDefinition(*identifier)) {
        refuseWidgetId(*identifier, identifier, bundlePath);
        return std::nullopt;
    }

    auto library = current().pluginLibraries().load(executable);
    if (!library) {
        debugLog(u"[Marketplace] bundle.load() failed", folderName(bundlePath) + QLatin1StringView(": ") + library.error());
        return std::nullopt;
    }
    auto principal = reinterpret_cast<VmpWidgetPrincipalFunction>((*library)->symbol(VMP_WIDGET_PRINCIPAL_SYMBOL));
    auto hostApi = makePluginHostApi();
    VmpProvider* made = principal ? principal(hostApi.get()) : nullptr;
    if (!PluginInstance::isComplete(made)) {
        debugLog(u"[Marketplace] principalClass cast failed",
                 QStringLiteral("class=%1 path=%2")
                     .arg(principal ? QLatin1StringView(VMP_WIDGET_PRINCIPAL_SYMBOL) : QLatin1StringView("nil"),
                          folderName(bundlePath)));
        // An incomplete provider is still the plug-in's to free.
        if (made && made->destroy) made->destroy(made->self);
        return std::nullopt;
    }
    auto provider = std::make_shared<PluginWidgetProvider>(
        std::make_shared<PluginInstance>(std::move(hostApi), made, *library));

    // The bundle's identifier and the provider's id are the one widget id; a plug-in may not
    // take the id of a built-in widget, whose clicks and records it would otherwise receive.
    const QString widgetId = provider->widgetId();
    if (widgetId.isEmpty() || (identifier && *identifier != widgetId) || builtInWidgetDefinition(widgetId)) {
        refuseWidgetId(widgetId, identifier, bundlePath);
        return std::nullopt;
    }
    return LoadedPlugin{std::move(provider), std::make_shared<LoadedWidgetBundle>(*bundle, std::move(*library))};
}

void WidgetMarketplace::readMaxSlotSpan(const QString& widgetId, const platform::Bundle& bundle) {
    const platform::Value span = bundle.objectForInfoDictionaryKey(kMaxSlotSpanKey);
    setBundleMaxSlotSpan(widgetId, span.isInteger() ? span.toInteger() : std::nullopt);
}

void WidgetMarketplace::loadAll() {
    platform::FileSystem& files = current().fileSystem();
    const QList<QString> keysBefore = loadedProviders_.keys();
    const QSet<QString> before(keysBefore.cbegin(), keysBefore.cend());
    const QString folder = widgetsDirectory();
    debugLog(u"[Marketplace] loadAll", folder);

    std::optional<QStringList> listing;
    if (files.isDirectory(folder) == true)
        if (platform::Result<QStringList> names = files.list(folder)) listing = std::move(*names);
    if (!listing) {
        debugLog(u"[Marketplace] loadAll: widgets directory missing or empty");
        if (!loadedProviders_.isEmpty()) {
            for (const std::shared_ptr<LoadedWidgetBundle>& bundle : std::as_const(loadedBundles_)) bundle->unload();
            loadedProviders_.clear();
            loadedBundles_.clear();
            bundleMaxSlotSpans_.clear();
            bumpGeneration(defaults_);
            emit loadedProvidersChanged();
        }
        if (!defaults_.get(SettingsKeys::installedMarketplaceWidgetHashes()).isEmpty())
            defaults_.set(SettingsKeys::installedMarketplaceWidgetHashes(), {});
        if (!defaults_.get(SettingsKeys::marketplaceWidgetMaxSlotSpans()).isEmpty()) {
            defaults_.set(SettingsKeys::marketplaceWidgetMaxSlotSpans(), {});
            clearMaxSlotSpanCache();
        }
        return;
    }

    QStringList bundles;
    for (const QString& name : *listing)
        if (hasBundleExtension(name)) bundles.append(folder + u'/' + name);
    debugLog(QStringLiteral("[Marketplace] Found %1 bundle(s) on disk").arg(bundles.size()));

    QSet<QString> loadedIds;
    QStringList removedNames;
    for (const QString& path : std::as_const(bundles)) {
        debugLog(u"[Marketplace] Loading bundle", folderName(path));
        const Compatibility compatibility = bundleCompatibility(path);
        if (compatibility == Compatibility::olderSdk) {
            const std::optional<QString> identifier = infoString(path, kIdentifierKey);
            const QString name = infoString(path, kNameKey).value_or(baseName(path));
            debugLog(u"[Marketplace] Removing incompatible bundle",
                     folderName(path) + QLatin1StringView(" id=") + identifier.value_or(QStringLiteral("unknown")));
            // Forgetting takes the widget out of every stack: never for a built-in widget's id.
            if (identifier && !builtInWidgetDefinition(*identifier)) forgetWidget(*identifier);
            removedNames.append(name);
            (void)files.remove(path);
            continue;
        }
        std::optional<LoadedPlugin> loaded;
        if (compatibility == Compatibility::compatible) loaded = loadCheckedBundle(path);
        if (!loaded) {
            debugLog(u"[Marketplace] FAILED to load bundle", folderName(path));
            continue;
        }
        const QString id = loaded->provider->widgetId();
        const QString providerName = loaded->provider->name();
        readMaxSlotSpan(id, loaded->bundle->bundle());
        loadedProviders_.insert(id, std::move(loaded->provider));
        loadedBundles_.insert(id, std::move(loaded->bundle));
        loadedIds.insert(id);
        debugLog(u"[Marketplace] Loaded OK", QStringLiteral("id=%1 name=%2").arg(id, providerName));
    }

    for (const QString& id : loadedBundles_.keys()) {
        if (loadedIds.contains(id)) continue;
        loadedBundles_.take(id)->unload();
        loadedProviders_.remove(id);
    }
    loadedProviders_ = keepOnly(loadedProviders_, loadedIds);
    bundleMaxSlotSpans_ = keepOnly(bundleMaxSlotSpans_, loadedIds);

    if (!removedNames.isEmpty()) {
        presentAlertModally(current(),
                            platform::Alert{
                                .messageText = QStringLiteral("Incompatible Widgets Removed"),
                                .informativeText =
                                    QStringLiteral("The following widgets were built with an older version of the "
                                                   "widget SDK and have been removed: ") +
                                    removedNames.join(QStringLiteral(", ")) +
                                    QStringLiteral(". You can reinstall them from the marketplace."),
                                .style = platform::Alert::Style::warning,
                            });
    }

    const QMap<QString, QString> hashes = defaults_.get(SettingsKeys::installedMarketplaceWidgetHashes());
    if (const QMap<QString, QString> kept = keepOnly(hashes, loadedIds); kept != hashes)
        defaults_.set(SettingsKeys::installedMarketplaceWidgetHashes(), kept);
    const QMap<QString, qint64> spans = defaults_.get(SettingsKeys::marketplaceWidgetMaxSlotSpans());
    if (const QMap<QString, qint64> kept = keepOnly(spans, loadedIds); kept != spans) {
        defaults_.set(SettingsKeys::marketplaceWidgetMaxSlotSpans(), kept);
        clearMaxSlotSpanCache();
    }

    const QList<QString> keysAfter = loadedProviders_.keys();
    if (QSet<QString>(keysAfter.cbegin(), keysAfter.cend()) != before) {
        bumpGeneration(defaults_);
        emit loadedProvidersChanged();
    }
}

qint64 WidgetMarketplace::bundleSize(const QString& path) {
    const platform::FileSystem& files = current().fileSystem();
    const platform::Result<QStringList> names = files.list(path);
    if (!names) return 0;
    qint64 total = 0;
    for (const QString& name : *names) {
        if (name.startsWith(u'.')) continue;
        const QString child = path + u'/' + name;
        const platform::Result<platform::FileAttributes> attributes = files.attributes(child);
        if (!attributes) continue;
        if (attributes->isDirectory) total += bundleSize(child);
        else if (attributes->isRegularFile) total += attributes->size;
    }
    return total;
}

QList<InstalledWidgetInfo> WidgetMarketplace::installedWidgets() const {
    const QString folder = widgetsDirectory();
    const platform::Result<QStringList> names = current().fileSystem().list(folder);
    if (!names) return {};
    const QMap<QString, QString> hashes = defaults_.get(SettingsKeys::installedMarketplaceWidgetHashes());
    QList<InstalledWidgetInfo> widgets;
    for (const QString& name : *names) {
        if (!hasBundleExtension(name)) continue;
        const QString path = folder + u'/' + name;
        const std::optional<platform::Bundle> bundle = current().bundles().bundleAt(path);
        const QString id = (bundle ? infoString(*bundle, kIdentifierKey) : std::nullopt).value_or(baseName(path));
        const QString fallbackName = (bundle ? infoString(*bundle, kNameKey) : std::nullopt).value_or(id);
        const std::shared_ptr<WidgetProvider> provider = loadedProviders_.value(id);
        widgets.append(InstalledWidgetInfo{
            .id = id,
            .name = provider ? provider->name() : fallbackName,
            .iconSymbol = provider ? provider->iconSymbol() : QString(kUnloadedWidgetSymbol),
            .bundleURL = QUrl::fromLocalFile(path),
            .bundleSize = bundleSize(path),
            .isMarketplace = hashes.contains(id),
            .isLoaded = provider != nullptr,
        });
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(widgets.begin(), widgets.end(), [&](const InstalledWidgetInfo& a, const InstalledWidgetInfo& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return widgets;
}

}  // namespace varomint
