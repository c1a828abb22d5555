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

QList<DisplayKey> attachedDisplayKeys() {
    const ScreenFunctions screens(platform::Platform::current().screens());
    QList<DisplayKey> keys;
    for (const platform::Screen& screen : screens.screens())
        if (screen.displayNumber) keys.push_back(screens.displayKey(screen));
    return keys;
}

DockProfileManager::Dependencies withDefaults(DockProfileManager::Dependencies deps) {
    if (!deps.dominantColors) deps.dominantColors = &varomint::dominantColors;
    if (!deps.itemImage) deps.itemImage = &DockItemImage::of;
    if (!deps.readSystemDockItems)
        deps.readSystemDockItems = [] { return SystemDockPinnedItems(platform::Platform::current()).importablePinnedItems(); };
    if (!deps.attachedDisplays) deps.attachedDisplays = &attachedDisplayKeys;
    if (!deps.displayUnderPointer)
        deps.displayUnderPointer = [] {
            const ScreenFunctions screens(platform::Platform::current().screens());
            return screens.displayKey(screens.screenUnderMouse(PointerState::system()));
        };
    return deps;
}

}  // namespace

DockProfileManager::DockProfileManager(Defaults& defaults, Dependencies dependencies, QObject* parent)
    : QObject(parent), defaults_(defaults), deps_(withDefaults(std::move(dependencies))) {
    activeProfileId_ = QString(kDefaultProfileId);
    loadProfiles();
    activeProfileId_ = defaults_.get(SettingsKeys::activeProfileId());
    widgetStackLibrary_ = defaults_.get(SettingsKeys::widgetStackLibrary());
    refreshCustomIconVersion();
    refreshAllAppCardTints();
}

DockProfileManager::~DockProfileManager() = default;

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
                                           const std::function<void(QList<DockItem>&)>& change) {
    const qsizetype index = indexOf(profileId);
    if (index < 0) return false;
    change(profiles_[index].configuration.pinnedItems);
    emit profilesChanged();
    refreshAppCardTints(index, false);
    saveProfiles();
    refreshCustomIconVersion();
    return true;
}

bool DockProfileManager::editProfile(const QString& profileId, const std::function<void(DockProfile&)>& change) {
    const qsizetype index = indexOf(profileId);
    if (index < 0) return false;
    change(profiles_[index]);
    emit profilesChanged();
    saveProfiles();
    refreshCustomIconVersion();
    return true;
}

}  // namespace varomint
