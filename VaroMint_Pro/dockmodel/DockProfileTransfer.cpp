#include "VaroMint_Pro/dockmodel/DockProfileTransfer.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/bundle/Constants.h"
#include "Platform/codec/Json.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/files/Locations.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settingsvalues/JsonFields.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace varomint {

namespace {

constexpr QLatin1StringView kAppVersionKey{"appVersion"};
constexpr QLatin1StringView kFormatVersionKey{"formatVersion"};
constexpr QLatin1StringView kProfilesKey{"profiles"};
constexpr qint64 kFormatVersion = 1;

// Inside the program's own data folder, links resolved: where imported backgrounds may point.
bool isInsideDataFolder(const QString& path) {
    const QString folder = QFileInfo(platform::Platform::current().locations().applicationSupport()).canonicalFilePath();
    if (folder.isEmpty() || path.isEmpty()) return false;
    const QFileInfo info(path);
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    return !parent.isEmpty() && (parent == folder || parent.startsWith(folder + u'/'));
}

// An imported item may name only icons in our own folder; any other path is dropped.
DockItem withSafeIcons(const DockItem& item, qsizetype& dropped) {
    DockItem safe = item;
    if (const std::optional<QString> path = item.storedCustomIconPath();
        path && !CustomIconManager::isInsideCustomIconsDirectory(*path)) {
        safe = safe.withCustomIconPath(std::nullopt);
        ++dropped;
    }
    if (const DockItem::AppGroup* group = safe.as<DockItem::AppGroup>()) {
        DockItem::AppGroup changed = *group;
        for (DockItem& member : changed.items) member = withSafeIcons(member, dropped);
        safe = std::move(changed);
    }
    return safe;
}

}  // namespace

DockProfileTransfer::DockProfileTransfer(DockProfileManager& store,
                                         std::function<platform::Result<QList<DockItem>>()> readSystemDockItems)
    : store_(store), readSystemDockItems_(std::move(readSystemDockItems)) {}

std::expected<QByteArray, QString> DockProfileTransfer::exportProfiles() const {
    const platform::Bundle bundle = platform::Platform::current().bundles().mainBundle();
    const QString appVersion =
        bundle.objectForInfoDictionaryKey(QString(platform::kCFBundleShortVersionStringKey)).toString().value_or(
            QStringLiteral("Unknown"));
    platform::ValueList profiles;
    profiles.reserve(store_.profiles().size());
    for (const DockProfile& profile : store_.profiles()) profiles.push_back(profile.toJson());
    const platform::Value envelope = platform::ValueMap{{QString(kAppVersionKey), appVersion},
                                                        {QString(kFormatVersionKey), kFormatVersion},
                                                        {QString(kProfilesKey), std::move(profiles)}};
    // The sorted writer checks the values (no NaN); Qt's document then lays the text out.
    if (const platform::Result<QByteArray> checked = platform::json::write(envelope); !checked)
        return std::unexpected(checked.error().text);
    const platform::Result<QJsonValue> json = platform::json::toJsonValue(envelope);
    if (!json) return std::unexpected(json.error().text);
    return QJsonDocument(json->toObject()).toJson(QJsonDocument::Indented);
}

std::expected<DockProfileTransfer::ImportResult, JsonDecodingError> DockProfileTransfer::importProfiles(const QByteArray& data) {
    const platform::Result<platform::Value> json = platform::json::parse(data);
    if (!json)
        return std::unexpected(JsonDecodingError{JsonDecodingError::Kind::dataCorrupted, {},
                                                 QStringLiteral("The data is not valid JSON: %1").arg(json.error().text)});
    if (JsonDecoded<void> ok = jsonFields::expectObject(*json); !ok) return std::unexpected(ok.error());
    JsonDecoded<qint64> formatVersion = jsonFields::requiredAs(*json, kFormatVersionKey, &jsonFields::integer);
    if (!formatVersion) return std::unexpected(formatVersion.error());
    JsonDecoded<QString> appVersion = jsonFields::requiredString(*json, kAppVersionKey);
    if (!appVersion) return std::unexpected(appVersion.error());
    JsonDecoded<platform::Value> list = jsonFields::member(*json, kProfilesKey);
    if (!list) return std::unexpected(list.error());
    if (JsonDecoded<void> ok = jsonFields::expectArray(*list); !ok)
        return std::unexpected(std::move(ok.error()).under(QString(kProfilesKey)));
    QList<DockProfile> fileProfiles;
    for (qsizetype i = 0; i < list->list().size(); ++i) {
        JsonDecoded<DockProfile> profile = DockProfile::decode(list->list().at(i));
        if (!profile)
            return std::unexpected(
                std::move(profile.error()).under(jsonFields::indexComponent(i)).under(QString(kProfilesKey)));
        fileProfiles.push_back(std::move(*profile));
    }

    ImportResult result;
    result.versionMismatch = *formatVersion != kFormatVersion;
    result.exportedAppVersion = *appVersion;
    QSet<QString> namesInUse;
    for (const DockProfile& profile : store_.profiles()) namesInUse.insert(profile.name);
    QList<DockProfile> taken;
    for (DockProfile profile : fileProfiles) {
        if (profile.id == kDefaultProfileId) continue;
        // Names taken from this same file count too, so one file cannot add a name twice.
        if (namesInUse.contains(profile.name)) {
            ++result.skipped;
            continue;
        }
        namesInUse.insert(profile.name);
        profile.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        // Paths outside our folders would let a shared file point the icon clean-up (or the
        // background drawing) at any file of this computer.
        if (profile.customIconPath && !CustomIconManager::isInsideCustomIconsDirectory(*profile.customIconPath)) {
            profile.customIconPath.reset();
            ++result.droppedPaths;
        }
        if (profile.backgroundImagePath && !isInsideDataFolder(*profile.backgroundImagePath)) {
            profile.backgroundImagePath.reset();
            ++result.droppedPaths;
        }
        for (DockItem& item : profile.configuration.pinnedItems) item = withSafeIcons(item, result.droppedPaths);
        taken.push_back(std::move(profile));
    }
    result.count = taken.size();
    if (!taken.isEmpty()) store_.editProfiles([&taken](QList<DockProfile>& profiles) { profiles.append(taken); });
    return result;
}

void DockProfileTransfer::importSystemDock(const QString& profileId,
                                           std::function<void(const SystemDockImportResult&)> completion) {
    platform::Executor& executor = platform::Platform::current().executor();
    // The work holds the store weakly: a store gone meanwhile is left alone.
    std::weak_ptr<bool> alive = lifetime_;
    std::function<platform::Result<QList<DockItem>>()> read = readSystemDockItems_;
    executor.global(platform::QoS::userInitiated).post([this, alive, read, profileId, completion, &executor] {
        if (alive.expired()) return;
        platform::Result<QList<DockItem>> dockItems = read();
        executor.main().post([this, alive, dockItems = std::move(dockItems), profileId, completion] {
            if (alive.expired()) return;
            const SystemDockImportResult result = takeSystemDockItems(profileId, dockItems);
            debugLog(u"[ProfileManager] importSystemDock",
                     result ? QStringLiteral("imported %1 items to profile %2").arg(*result).arg(profileId)
                            : QStringLiteral("profile %1 left as it was: %2").arg(profileId, result.error().text));
            if (completion) completion(result);
        });
    });
}

DockProfileTransfer::SystemDockImportResult DockProfileTransfer::takeSystemDockItems(
    const QString& profileId, const platform::Result<QList<DockItem>>& dockItems) {
    using Kind = SystemDockImportError::Kind;
    // Replacing the pinned items with nothing would empty the profile: only a read that gave
    // items replaces them.
    if (!dockItems)
        return std::unexpected(SystemDockImportError{
            Kind::unreadable, localizedText(u"The Dock\u2019s items could not be read: %1", u"System Dock import error")
                                  .arg(dockItems.error().text)});
    if (dockItems->isEmpty())
        return std::unexpected(SystemDockImportError{
            Kind::empty, localizedText(u"The Dock gave no items to import, so the profile was left as it was.",
                                       u"System Dock import error")});
    const bool edited = store_.editConfiguration(profileId, [&dockItems](DockConfiguration& configuration) {
        QList<DockItem>& items = configuration.pinnedItems;
        QList<DockItem> stacks;
        for (const DockItem& item : items)
            if (item.is<DockItem::WidgetStackReference>()) stacks.push_back(item);
        QList<DockItem> replaced = stacks;
        if (!stacks.isEmpty()) replaced.push_back(DockItem::ZoneBoundary{DockZoneEdge::leading});
        replaced.append(*dockItems);
        items = std::move(replaced);
    });
    if (!edited)
        return std::unexpected(SystemDockImportError{
            Kind::noSuchProfile,
            localizedText(u"The profile to import the Dock into no longer exists.", u"System Dock import error")});
    return dockItems->size();
}

}  // namespace varomint
