#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/dockmodel/CustomIconReferences.h"
#include "VaroMint_Pro/dockmodel/DockItemImage.h"
#include "VaroMint_Pro/dockmodel/SystemDockPinnedItems.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/JsonText.h"
#include "VaroMint_Pro/settings/SetAsideUnreadableSetting.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/ui/DominantColors.h"
#include "VaroMint_Pro/ui/PointerState.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <QHash>

#include <algorithm>
#include <memory>

namespace varomint {

namespace {

DockProfileManager::Dependencies withDefaults(DockProfileManager::Dependencies deps) {
    if (!deps.dominantColors) deps.dominantColors = &varomint::dominantColors;
    if (!deps.itemImage) deps.itemImage = &DockItemImage::of;
    if (!deps.readSystemDockItems)
        deps.readSystemDockItems = [] { return SystemDockPinnedItems(platform::Platform::current()).importablePinnedItems(); };
    return deps;
}

std::optional<QString> iconOfApp(const QList<DockItem>& items, const QString& bundleIdentifier) {
    for (const DockItem& item : items) {
        if (const DockItem::App* app = item.as<DockItem::App>();
            app && app->bundleIdentifier == bundleIdentifier && app->customIconPath)
            return app->customIconPath;
        if (const DockItem::AppGroup* group = item.as<DockItem::AppGroup>())
            if (std::optional<QString> path = iconOfApp(group->items, bundleIdentifier)) return path;
    }
    return std::nullopt;
}

// The name a profile that does not decode was stored under, when that much reads.
QString storedProfileName(const platform::Value& stored) {
    const std::optional<platform::Value> json = jsonText::decode(stored);
    if (!json || !json->isMap()) return {};
    return json->map().value(QStringLiteral("name")).toString().value_or(QString());
}

}  // namespace

DockProfileManager::DockProfileManager(Defaults& defaults, Dependencies dependencies, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      deps_(withDefaults(std::move(dependencies))),
      profileEdits_(*this, defaults),
      itemEdits_(*this),
      stackEdits_(*this),
      transfer_(*this, deps_.readSystemDockItems) {
    activeProfileId_ = QString(kDefaultProfileId);
    loadProfiles();
    activeProfileId_ = defaults_.get(SettingsKeys::activeProfileId());
    widgetStackLibrary_ = defaults_.get(SettingsKeys::widgetStackLibrary());
    refreshCustomIconVersion();
    refreshAllAppCardTints();
}

DockProfileManager::~DockProfileManager() = default;

DockProfileManager::Dependencies DockProfileManager::displaysOf(const ScreenFunctions& screens) {
    return {.attachedDisplays =
                [screens] {
                    QList<DisplayKey> keys;
                    for (const platform::Screen& screen : screens.screens())
                        if (screen.displayNumber) keys.push_back(screens.displayKey(screen));
                    return keys;
                },
            .displayUnderPointer = [screens] { return screens.displayKey(screens.screenUnderMouse(PointerState::system())); }};
}

void DockProfileManager::loadProfiles() {
    const SettingsKey<QList<DockProfile>>& key = SettingsKeys::dockProfiles();
    defaults_.ensureRegistered(key);
    const platform::Value stored = defaults_.domain().object(key.name());
    preservedProfiles_.clear();
    unreadableStoredList_ = platform::Value();
    QList<DockProfile> profiles;
    if (stored.isList()) {
        const platform::ValueList& elements = stored.list();
        for (qsizetype i = 0; i < elements.size(); ++i) {
            if (std::optional<DockProfile> profile = StoredForm<DockProfile>::decode(elements[i]))
                profiles.push_back(std::move(*profile));
            else
                preservedProfiles_.push_back({i, elements[i]});
        }
    } else {
        // Nothing readable as a list: the key's default stands in, and the stored value is kept
        // to be copied aside before anything replaces it.
        if (stored.isValid()) unreadableStoredList_ = stored;
        profiles = key.defaultValue();
    }
    setProfiles(std::move(profiles));
}

void DockProfileManager::removeStaleCustomIcons() {
    // Settings that could not be read say nothing about which icons are in use.
    if (defaults_.domain().loadFailure()) return;
    CustomIconManager::removeStaleIcons(customIconReferences());
}

void DockProfileManager::reloadProfiles() {
    loadProfiles();
    const QString active = defaults_.get(SettingsKeys::activeProfileId());
    if (active != activeProfileId_) {
        activeProfileId_ = active;
        emit activeProfileIdChanged();
    }
}

SettingsImportHooks DockProfileManager::importHooks() {
    SettingsImportHooks hooks;
    hooks.resetAppSenseSession = [this] {
        if (deps_.resetAppSenseSession) deps_.resetAppSenseSession();
    };
    hooks.reloadProfiles = [this] { reloadProfiles(); };
    hooks.refreshCustomIconVersion = [this] { refreshCustomIconVersion(); };
    hooks.profileCount = [this] { return qint64(profiles_.size()); };
    return hooks;
}

void DockProfileManager::setProfiles(QList<DockProfile> profiles) {
    if (profiles == profiles_) return;
    profiles_ = std::move(profiles);
    emit profilesChanged();
}

bool DockProfileManager::preserveUnreadableStoredList() {
    if (!unreadableStoredList_.isValid()) return true;
    const std::optional<QString> path =
        setAsideUnreadableSetting(SettingsKeys::dockProfiles().name(), unreadableStoredList_);
    if (!path) {
        debugLog(u"[ProfileManager] save refused", u"the stored profile list could not be copied aside");
        return false;
    }
    recoveredListPath_ = *path;
    unreadableStoredList_ = platform::Value();
    return true;
}

std::optional<UnreadableStoredProfiles> DockProfileManager::setAsideUnreadableProfiles() {
    const QString keyName = SettingsKeys::dockProfiles().name();
    // The start-up tint save may have copied and replaced it already.
    if (unreadableStoredList_.isValid() || recoveredListPath_) {
        // Replaced at once, after its copy, so that the copy exists when the user is told of it.
        if (unreadableStoredList_.isValid()) saveProfiles();
        debugLog(u"[ProfileManager] unreadable profile list",
                 recoveredListPath_.value_or(QStringLiteral("not copied")));
        return UnreadableStoredProfiles{.wholeList = true, .keptAs = recoveredListPath_};
    }
    if (preservedProfiles_.isEmpty()) return std::nullopt;
    platform::ValueList stored;
    QStringList names;
    for (const DockConfiguration::PreservedItem& preserved : preservedProfiles_) {
        stored.push_back(preserved.json);
        names.push_back(storedProfileName(preserved.json));
    }
    // They stay in the list as they were; what an earlier start copied aside was told then.
    if (keptCopyOfUnreadableSetting(keyName, stored)) return std::nullopt;
    const std::optional<QString> keptAs = setAsideUnreadableSetting(keyName, stored);
    debugLog(u"[ProfileManager] unreadable profiles",
             QStringLiteral("count=%1 copy=%2").arg(names.size()).arg(keptAs.value_or(QStringLiteral("not copied"))));
    return UnreadableStoredProfiles{
        .profileNames = names, .readableProfilesRemain = !profiles_.isEmpty(), .keptAs = keptAs};
}

void DockProfileManager::saveProfiles() {
    // A list that could not be read is never replaced before a copy of it is safe.
    if (!preserveUnreadableStoredList()) return;
    platform::ValueList list;
    list.reserve(profiles_.size() + preservedProfiles_.size());
    for (const DockProfile& profile : profiles_) {
        platform::Value stored = StoredForm<DockProfile>::encode(profile);
        if (stored.isValid()) list.push_back(std::move(stored));
    }
    for (const DockConfiguration::PreservedItem& preserved : preservedProfiles_)
        list.insert(std::clamp<qsizetype>(preserved.index, 0, list.size()), preserved.json);
    const SettingsKey<QList<DockProfile>>& key = SettingsKeys::dockProfiles();
    defaults_.ensureRegistered(key);
    defaults_.domain().set(key.name(), list);
}

qsizetype DockProfileManager::indexOf(const QString& profileId) const {
    for (qsizetype i = 0; i < profiles_.size(); ++i)
        if (profiles_[i].id == profileId) return i;
    return -1;
}

QList<DockProfile> DockProfileManager::enabledProfiles() const {
    QList<DockProfile> enabled;
    for (const DockProfile& profile : profiles_)
        if (profile.isEnabled) enabled.push_back(profile);
    return enabled;
}

DockProfile DockProfileManager::activeProfile() const {
    for (const DockProfile& profile : profiles_)
        if (profile.id == activeProfileId_ && profile.isEnabled) return profile;
    for (const DockProfile& profile : profiles_)
        if (profile.id == kDefaultProfileId && profile.isEnabled) return profile;
    for (const DockProfile& profile : profiles_)
        if (profile.isEnabled) return profile;
    return DockProfile::defaultProfile();
}

DockProfile DockProfileManager::profileForDisplay(const DisplayKey& displayId, const QMap<QString, QString>& mapping) const {
    if (const std::optional<QString> mapped = perDisplayValue(mapping, displayId)) {
        const qsizetype index = indexOf(*mapped);
        if (index >= 0 && profiles_[index].isEnabled) return profiles_[index];
    }
    return activeProfile();
}

void DockProfileManager::setActiveProfile(const QString& id) {
    if (indexOf(id) < 0) return;
    if (activeProfileId_ != id) {
        activeProfileId_ = id;
        emit activeProfileIdChanged();
    }
    if (defaults_.get(SettingsKeys::activeProfileId()) != id) defaults_.set(SettingsKeys::activeProfileId(), id);
}

bool DockProfileManager::switchToProfile(const QString& id, DirectProfileShortcutTarget target) {
    const bool enabled = std::any_of(profiles_.cbegin(), profiles_.cend(),
                                     [&id](const DockProfile& p) { return p.id == id && p.isEnabled; });
    if (!enabled) return false;
    const SettingsKey<QMap<QString, QString>>& key = SettingsKeys::displayProfileMapping();
    QMap<QString, QString> mapping = defaults_.get(key);
    if (target == DirectProfileShortcutTarget::allDisplays) {
        for (const DisplayKey& display : deps_.attachedDisplays()) setPerDisplayValue(mapping, display, id);
        if (defaults_.get(key) != mapping) defaults_.set(key, mapping);
        setActiveProfile(id);
    } else {
        setPerDisplayValue(mapping, deps_.displayUnderPointer(), id);
        defaults_.set(key, mapping);
    }
    return true;
}

QList<CodableColor> DockProfileManager::tintOf(const QImage& image, int count) const {
    QList<CodableColor> colors;
    for (const QColor& color : deps_.dominantColors(image, count)) colors.push_back(CodableColor::fromColor(color));
    return colors;
}

bool DockProfileManager::refreshAppCardTints(qsizetype profileIndex, bool force) {
    if (profileIndex < 0 || profileIndex >= profiles_.size()) return false;
    DockProfile& profile = profiles_[profileIndex];
    QList<QPair<QString, DockItem>> pinnedApps;
    QSet<QString> keys;
    for (const DockItem& item : profile.configuration.pinnedItems) {
        if (const std::optional<QString> key = item.appKey()) {
            pinnedApps.push_back({*key, item});
            keys.insert(*key);
        }
    }
    bool changed = false;
    for (auto it = profile.appCardTints.begin(); it != profile.appCardTints.end();) {
        if (keys.contains(it.key())) {
            ++it;
        } else {
            it = profile.appCardTints.erase(it);
            changed = true;
        }
    }
    for (const auto& [key, item] : pinnedApps) {
        const auto existing = profile.appCardTints.constFind(key);
        if (!force && existing != profile.appCardTints.constEnd()) continue;
        const QList<CodableColor> colors = tintOf(deps_.itemImage(item), 2);
        if (existing != profile.appCardTints.constEnd() && *existing == colors) continue;
        profile.appCardTints.insert(key, colors);
        changed = true;
    }
    if (changed) emit profilesChanged();
    return changed;
}

void DockProfileManager::refreshAllAppCardTints() {
    bool changed = false;
    for (qsizetype i = 0; i < profiles_.size(); ++i) changed = refreshAppCardTints(i, false) || changed;
    if (!changed) return;
    saveProfiles();
    refreshCustomIconVersion();
}

void DockProfileManager::refreshCustomIconVersion() {
    if (CustomIconManager::syncAppIconPaths(profiles_)) bumpCustomIconVersion();
}

void DockProfileManager::bumpCustomIconVersion() {
    // The cached tints were taken from the icons this version replaces.
    DockAppState::resetTintCache();
    ++customIconVersion_;
    emit customIconVersionChanged();
}

bool DockProfileManager::editConfiguration(const QString& profileId,
                                           const std::function<void(DockConfiguration&)>& change) {
    const qsizetype index = indexOf(profileId);
    if (index < 0) return false;
    change(profiles_[index].configuration);
    emit profilesChanged();
    refreshAppCardTints(index, false);
    saveProfiles();
    refreshCustomIconVersion();
    return true;
}

bool DockProfileManager::editProfile(const QString& profileId, const std::function<void(DockProfile&)>& change) {
    const qsizetype index = indexOf(profileId);
    if (index < 0) return false;
    editProfiles([&change, index](QList<DockProfile>& profiles) { change(profiles[index]); });
    return true;
}

void DockProfileManager::editProfiles(const std::function<void(QList<DockProfile>&)>& change) {
    change(profiles_);
    emit profilesChanged();
    saveProfiles();
    refreshCustomIconVersion();
}

void DockProfileManager::saveWidgetStackLibrary(QList<WidgetStackConfig> library) {
    const bool changed = library != widgetStackLibrary_;
    widgetStackLibrary_ = std::move(library);
    // Stored before the change is told: the dock resolves its tiles from the stored library.
    defaults_.set(SettingsKeys::widgetStackLibrary(), widgetStackLibrary_);
    if (changed) emit widgetStackLibraryChanged();
}

std::optional<WidgetStackConfig> DockProfileManager::widgetStackConfig(const QString& stackId) const {
    for (const WidgetStackConfig& stack : widgetStackLibrary_)
        if (stack.id == stackId) return stack;
    return WidgetStackConfig::defaultStack(stackId);
}

WidgetStackConfig DockProfileManager::defaultTrashWidgetStack() const {
    return widgetStackConfig(QString(trashStackId)).value_or(WidgetStackConfig{QString(trashStackId)});
}

bool DockProfileManager::profileContainsWidgetStack(const QString& profileId, const QString& stackId) const {
    const qsizetype index = indexOf(profileId);
    if (index < 0) return false;
    const QList<DockItem>& items = profiles_[index].configuration.pinnedItems;
    return std::any_of(items.cbegin(), items.cend(), [&stackId](const DockItem& item) {
        const DockItem::WidgetStackReference* reference = item.as<DockItem::WidgetStackReference>();
        return reference && reference->id == stackId;
    });
}

CustomIconReferences DockProfileManager::customIconReferences() const {
    CustomIconReferences references;
    references.addProfiles(profiles_);
    references.addItems(defaults_.get(SettingsKeys::drawerApps()));
    // What is stored may hold more than was read (entries of another version, an unreadable list).
    references.addStored(defaults_.domain().object(SettingsKeys::dockProfiles().name()));
    references.addStored(defaults_.domain().object(SettingsKeys::drawerApps().name()));
    return references;
}

bool DockProfileManager::isCustomIconReferenced(const QString& path) const { return customIconReferences().contains(path); }

void DockProfileManager::deleteUnreferencedCustomIcons(const QStringList& paths) {
    const CustomIconReferences references = customIconReferences();
    QStringList unused;
    for (const QString& path : paths)
        if (!unused.contains(path) && !references.contains(path)) unused.push_back(path);
    if (unused.isEmpty()) return;
    // The settings that no longer name a file reach the disk before the file goes: killed in
    // between, the program would otherwise start with a profile naming a missing icon. Kept when
    // they cannot be saved; a later start removes what the saved settings no longer use.
    if (std::any_of(unused.cbegin(), unused.cend(), &CustomIconManager::isInsideCustomIconsDirectory) &&
        !defaults_.domain().synchronize()) {
        debugLog(u"[ProfileManager] icon kept", u"the settings could not be saved before deleting an unused icon");
        return;
    }
    for (const QString& path : unused) CustomIconManager::deleteIcon(path);
}

bool DockProfileManager::hasHighlightedAppGradient(const QString& appKey, const QString& profileId) const {
    const qsizetype index = indexOf(profileId);
    return index >= 0 && profiles_[index].highlightedAppGradients.contains(appKey);
}

QList<QColor> DockProfileManager::highlightedAppGradientColors(const QString& appKey, const QString& profileId) const {
    QList<QColor> colors;
    if (const qsizetype index = indexOf(profileId); index >= 0)
        for (const CodableColor& color : profiles_[index].highlightedAppGradients.value(appKey)) colors.push_back(color.color());
    return colors;
}

QList<QColor> DockProfileManager::appCardTintColors(const QString& appKey, const QString& profileId) const {
    QList<QColor> colors;
    if (const qsizetype index = indexOf(profileId); index >= 0)
        for (const CodableColor& color : profiles_[index].appCardTints.value(appKey)) colors.push_back(color.color());
    return colors;
}

std::optional<QString> DockProfileManager::appCustomIconPath(const QString& appKey) const {
    if (appKey.isEmpty()) return std::nullopt;
    for (const DockProfile& profile : profiles_)
        if (std::optional<QString> path = iconOfApp(profile.configuration.pinnedItems, appKey)) return path;
    return std::nullopt;
}

}  // namespace varomint
