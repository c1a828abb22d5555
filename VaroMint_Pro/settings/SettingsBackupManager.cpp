#include "VaroMint_Pro/settings/SettingsBackupManager.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/bundle/Constants.h"
#include "Platform/codec/Plist.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Clock.h"
#include "VaroMint_Pro/settings/Immortal.h"
#include "VaroMint_Pro/settings/SettingsCatalogue.h"

namespace varomint {

namespace {

// Root entries of a backup file.
constexpr QLatin1StringView kFormatVersionKey{"formatVersion"};
constexpr QLatin1StringView kAppVersionKey{"appVersion"};
constexpr QLatin1StringView kExportDateKey{"exportedAt"};
constexpr QLatin1StringView kDefaultsKey{"defaults"};
constexpr QLatin1StringView kUnknownAppVersion{"Unknown"};

// The keys the software-update framework keeps in the application's defaults: its last check,
// the version the user skipped, whether the program has launched before, and whether to send
// the system profile.
constexpr QLatin1StringView kUpdaterLastCheckTimeKey{"SULastCheckTime"};
constexpr QLatin1StringView kUpdaterSkippedVersionKey{"SUSkippedVersion"};
constexpr QLatin1StringView kUpdaterHasLaunchedBeforeKey{"SUHasLaunchedBefore"};
constexpr QLatin1StringView kUpdaterSendProfileInfoKey{"SUSendProfileInfo"};

QSet<QString> makeExcludedKeys() {
    return {
        QStringLiteral("hasCompletedOnboarding"),
        QStringLiteral("settingsWindowVisible"),
        QStringLiteral("seenNewSettingIDs"),
        QStringLiteral("knownSettingsSearchIDs"),
        QStringLiteral("menuBarCommandUsage"),
        QStringLiteral("nativeDockDisabled"),
        QStringLiteral("nativeDockPosition"),
        QStringLiteral("restoreNativeDockOnQuit"),
        QStringLiteral("nativeDockWasAutohidden"),
        QStringLiteral("nativeDockRememberedPreferences"),
        QStringLiteral("installedMarketplaceWidgetHashes"),
        QStringLiteral("marketplaceWidgetGeneration"),
        QStringLiteral("marketplaceWidgetIdsWithUpdates"),
        // Where plug-in code is downloaded from is fixed for the build; a backup must not move it.
        QStringLiteral("marketplaceBaseURL"),
        QStringLiteral("syncedLyricsBaseURL"),
        // A restored backup must not send the user's position to another host.
        QStringLiteral("weatherServiceBaseURL"),
        QStringLiteral("weatherOpenMeteoBaseURL"),
        QStringLiteral("weatherGeocodingBaseURL"),
        QStringLiteral("debugModeEnabled"),
        QStringLiteral("lastAutomaticBackupDate"),
        // Window numbers of this session: restored into another one they would act on
        // unrelated windows.
        QStringLiteral("stashedWindowIDs"),
        QString(kUpdaterLastCheckTimeKey),
        QString(kUpdaterSkippedVersionKey),
        QString(kUpdaterHasLaunchedBeforeKey),
        QString(kUpdaterSendProfileInfoKey),
    };
}

QStringList makeExcludedKeyPrefixes() {
    return {QStringLiteral("NSWindow "), QStringLiteral("NSToolbar "), QStringLiteral("NSSplitView "),
            QStringLiteral("NSStatusItem ")};
}

QString appVersion(const platform::Bundle& bundle) {
    return bundle.objectForInfoDictionaryKey(QString(platform::kCFBundleShortVersionStringKey))
        .toString()
        .value_or(QString(kUnknownAppVersion));
}

}  // namespace

const QSet<QString>& SettingsBackupManager::excludedKeys() {
    static const Immortal<QSet<QString>> keys(makeExcludedKeys());
    return *keys;
}

const QStringList& SettingsBackupManager::excludedKeyPrefixes() {
    static const Immortal<QStringList> prefixes(makeExcludedKeyPrefixes());
    return *prefixes;
}

bool SettingsBackupManager::isBackedUpKey(const QString& key) {
    if (excludedKeys().contains(key)) return false;
    for (const QString& prefix : excludedKeyPrefixes())
        if (key.startsWith(prefix)) return false;
    return true;
}

std::expected<QByteArray, SettingsBackupError> SettingsBackupManager::exportSettings(platform::Platform& platform) {
    const platform::Bundle bundle = platform.bundles().mainBundle();
    const std::optional<QString> identifier = bundle.bundleIdentifier();
    if (!identifier || identifier->isEmpty()) return std::unexpected(SettingsBackupError::missingBundleIdentifier());

    platform::ValueMap kept;
    const platform::ValueMap domain = platform.defaults().standard().persistentDomain();
    for (auto it = domain.cbegin(); it != domain.cend(); ++it)
        if (isBackedUpKey(it.key())) kept.insert(it.key(), it.value());

    const platform::ValueMap root{
        {QString(kFormatVersionKey), kFormatVersion},
        {QString(kAppVersionKey), appVersion(bundle)},
        {QString(kExportDateKey), platform.clock().now()},
        {QString(kDefaultsKey), kept},
    };
    platform::Result<QByteArray> bytes = platform::plist::writeBinary(root);
    if (!bytes) return std::unexpected(SettingsBackupError::propertyList(std::move(bytes.error())));
    return std::move(*bytes);
}

std::expected<SettingsBackupManager::ImportResult, SettingsBackupError> SettingsBackupManager::importSettings(
    const QByteArray& data, const SettingsCatalogue& catalogue, const SettingsImportHooks& hooks,
    platform::Platform& platform) {
    const platform::Result<platform::Value> parsed = platform::plist::parse(data);
    if (!parsed) return std::unexpected(SettingsBackupError::propertyList(parsed.error()));
    const platform::Value& root = *parsed;
    const platform::Value defaults = root[QString(kDefaultsKey)];
    if (!root.isMap() || !defaults.isMap()) return std::unexpected(SettingsBackupError::malformedFile());

    ImportResult result;
    const platform::Value version = root[QString(kFormatVersionKey)];
    if (version.isInteger()) result.versionMismatch = *version.toInteger() != kFormatVersion;
    result.exportedAppVersion = root[QString(kAppVersionKey)].toString();

    platform::DefaultsDomain& domain = platform.defaults().standard();
    const platform::ValueMap& entries = defaults.map();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!isBackedUpKey(it.key())) continue;
        if (!catalogue.fits(it.key(), it.value()).value_or(true)) {
            ++result.mismatchedKeyCount;
            continue;
        }
        domain.set(it.key(), it.value());
        ++result.keyCount;
    }

    if (hooks.resetAppSenseSession) hooks.resetAppSenseSession();
    if (hooks.reloadProfiles) hooks.reloadProfiles();
    if (hooks.refreshCustomIconVersion) hooks.refreshCustomIconVersion();
    if (hooks.profileCount) result.profileCount = hooks.profileCount();
    return result;
}

std::optional<platform::ValueMap> SettingsBackupManager::backedUpDefaults(const QByteArray& data) {
    const platform::Result<platform::Value> parsed = platform::plist::parse(data);
    if (!parsed || !parsed->isMap()) return std::nullopt;
    const platform::Value defaults = (*parsed)[QString(kDefaultsKey)];
    if (!defaults.isMap()) return std::nullopt;
    return defaults.map();
}

}  // namespace varomint
