#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

#include <QUuid>

namespace varomint {

namespace {

constexpr QLatin1StringView kCopySuffix{" Copy"};

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

// Sets the custom icon of every app item with the bundle identifier, group members included.
bool setIconOfApp(QList<DockItem>& items, const QString& bundleIdentifier, const std::optional<QString>& path) {
    bool changed = false;
    for (DockItem& item : items) {
        if (const DockItem::App* app = item.as<DockItem::App>(); app && app->bundleIdentifier == bundleIdentifier) {
            item = item.withCustomIconPath(path);
            changed = true;
        } else if (const DockItem::AppGroup* group = item.as<DockItem::AppGroup>()) {
            DockItem::AppGroup members = *group;
            if (setIconOfApp(members.items, bundleIdentifier, path)) {
                item = std::move(members);
                changed = true;
            }
        }
    }
    return changed;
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

}  // namespace

void DockProfileManager::stopShowingProfile(const QString& profileId) {
    QMap<QString, QString> mapping = defaults_.get(SettingsKeys::displayProfileMapping());
    if (mapping.removeIf([&profileId](const auto& entry) { return entry.value() == profileId; }) > 0)
        defaults_.set(SettingsKeys::displayProfileMapping(), mapping);
    if (defaults_.get(SettingsKeys::appSenseReturnProfileId()) == profileId)
        defaults_.set(SettingsKeys::appSenseReturnProfileId(), std::nullopt);
    if (activeProfileId_ == profileId) setActiveProfile(QString(kDefaultProfileId));
}

DockProfile DockProfileManager::createProfile(const QString& name, const DockConfiguration& configuration) {
    DockProfile profile(newId(), name, configuration);
    profiles_.push_back(profile);
    emit profilesChanged();
    saveProfiles();
    refreshCustomIconVersion();
    return profile;
}

DockProfile DockProfileManager::duplicateProfile(const DockProfile& source) {
    DockConfiguration configuration = source.configuration;
    DockProfile copy = createProfile(source.name + kCopySuffix, configuration);
    if (source.customIconPath && CustomIconManager::iconFileExists(*source.customIconPath)) {
        if (const auto imported = CustomIconManager::importIcon(*source.customIconPath)) {
            copy.customIconPath = *imported;
            editProfile(copy.id, [&imported](DockProfile& p) { p.customIconPath = *imported; });
            bumpCustomIconVersion();
        }
    }
    return copy;
}

void DockProfileManager::renameProfile(const QString& profileId, const QString& name) {
    editProfile(profileId, [&name](DockProfile& p) { p.name = name; });
}

void DockProfileManager::setProfileIcon(const QString& profileId, const QString& symbolName) {
    editProfile(profileId, [&symbolName](DockProfile& p) { p.icon = symbolName; });
}

void DockProfileManager::setProfileCustomIcon(const QString& profileId, const std::optional<QString>& path) {
    const qsizetype index = indexOf(profileId);
    if (index < 0 || profiles_[index].customIconPath == path) return;
    const std::optional<QString> old = profiles_[index].customIconPath;
    profiles_[index].customIconPath = path;
    emit profilesChanged();
    saveProfiles();
    refreshCustomIconVersion();
    bumpCustomIconVersion();
    // Deleted only when no profile icon and no item icon uses it any more.
    if (old) deleteUnreferencedCustomIcons({*old});
}

void DockProfileManager::setBackgroundImagePath(const QString& profileId, const std::optional<QString>& path) {
    editProfile(profileId, [&path](DockProfile& p) { p.backgroundImagePath = path; });
}

void DockProfileManager::setBackgroundImageOpacity(const QString& profileId, double opacity) {
    editProfile(profileId, [opacity](DockProfile& p) { p.backgroundImageOpacity = opacity; });
}

void DockProfileManager::setBackgroundImageScale(const QString& profileId, double scale) {
    editProfile(profileId, [scale](DockProfile& p) { p.backgroundImageScale = scale; });
}

void DockProfileManager::deleteProfile(const QString& profileId) {
    if (profileId == kDefaultProfileId) return;
    const qsizetype index = indexOf(profileId);
    const std::optional<QString> icon = index >= 0 ? profiles_[index].customIconPath : std::nullopt;
    if (profiles_.removeIf([&profileId](const DockProfile& p) { return p.id == profileId; }) > 0) emit profilesChanged();

    QSet<QString> excluded = defaults_.get(SettingsKeys::runningAppsExcludedProfileIds());
    if (excluded.remove(profileId)) defaults_.set(SettingsKeys::runningAppsExcludedProfileIds(), excluded);
    stopShowingProfile(profileId);
    saveProfiles();
    refreshCustomIconVersion();
    if (icon) deleteUnreferencedCustomIcons({*icon});
}

void DockProfileManager::toggleProfileEnabled(const QString& profileId) {
    const qsizetype index = indexOf(profileId);
    if (index < 0) return;
    DockProfile& profile = profiles_[index];
    profile.isEnabled = !profile.isEnabled;
    emit profilesChanged();
    if (!profile.isEnabled) stopShowingProfile(profileId);
    saveProfiles();
    refreshCustomIconVersion();
}

void DockProfileManager::addLinkedApps(const QStringList& bundleIds, const QString& profileId) {
    const qsizetype index = indexOf(profileId);
    if (index < 0) return;
    const QStringList next = DockProfile::normalizedLinkedAppBundleIds(profiles_[index].linkedAppBundleIds() + bundleIds);
    if (next == profiles_[index].linkedAppBundleIds()) return;
    editProfile(profileId, [&next](DockProfile& p) { p.setLinkedAppBundleIds(next); });
}

void DockProfileManager::removeLinkedApp(const QString& bundleId, const QString& profileId) {
    const qsizetype index = indexOf(profileId);
    if (index < 0) return;
    QStringList next = profiles_[index].linkedAppBundleIds();
    if (next.removeAll(bundleId) == 0) return;
    editProfile(profileId, [&next](DockProfile& p) { p.setLinkedAppBundleIds(next); });
}

void DockProfileManager::setLinkedApps(const QStringList& bundleIds, const QString& profileId) {
    editProfile(profileId, [&bundleIds](DockProfile& p) { p.setLinkedAppBundleIds(bundleIds); });
}

void DockProfileManager::setHighlightedAppGradient(const QString& appKey, const QImage& image, const QString& profileId) {
    if (indexOf(profileId) < 0) return;
    const QList<CodableColor> colors = tintOf(image, 4);
    if (colors.isEmpty()) return;
    editProfile(profileId, [&](DockProfile& p) { p.highlightedAppGradients.insert(appKey, colors); });
}

void DockProfileManager::updateHighlightedAppGradient(const QString& appKey, const QImage& image,
                                                      const QString& profileId) {
    if (!hasHighlightedAppGradient(appKey, profileId)) return;
    const QList<CodableColor> colors = tintOf(image, 4);
    editProfile(profileId, [&](DockProfile& p) {
        if (colors.isEmpty())
            p.highlightedAppGradients.remove(appKey);
        else
            p.highlightedAppGradients.insert(appKey, colors);
    });
}

void DockProfileManager::removeHighlightedAppGradient(const QString& appKey, const QString& profileId) {
    editProfile(profileId, [&appKey](DockProfile& p) { p.highlightedAppGradients.remove(appKey); });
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

void DockProfileManager::setAppCustomIcon(const QString& appKey, const std::optional<QString>& path) {
    const std::optional<QString> old = appCustomIconPath(appKey);
    if (!appKey.isEmpty()) {
        for (qsizetype i = 0; i < profiles_.size(); ++i)
            if (setIconOfApp(profiles_[i].configuration.pinnedItems, appKey, path)) refreshAppCardTints(i, true);
    }
    emit profilesChanged();
    saveProfiles();
    refreshCustomIconVersion();
    if (!appKey.isEmpty()) {
        QList<DockItem> drawer = defaults_.get(SettingsKeys::drawerApps());
        bool drawerChanged = false;
        for (DockItem& item : drawer)
            if (const DockItem::App* app = item.as<DockItem::App>(); app && app->bundleIdentifier == appKey) {
                item = item.withCustomIconPath(path);
                drawerChanged = true;
            }
        if (drawerChanged) defaults_.set(SettingsKeys::drawerApps(), drawer);
    }
    if (old && old != path) deleteUnreferencedCustomIcons({*old});
}

std::optional<QString> DockProfileManager::appCustomIconPath(const QString& appKey) const {
    if (appKey.isEmpty()) return std::nullopt;
    for (const DockProfile& profile : profiles_)
        if (std::optional<QString> path = iconOfApp(profile.configuration.pinnedItems, appKey)) return path;
    return std::nullopt;
}

}  // namespace varomint
