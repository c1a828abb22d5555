#include "VaroMint_Pro/dockmodel/DockProfileEdits.h"

#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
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

}  // namespace

DockProfileEdits::DockProfileEdits(DockProfileManager& store, Defaults& defaults) : store_(store), defaults_(defaults) {}

void DockProfileEdits::stopShowingProfile(const QString& profileId) {
    QMap<QString, QString> mapping = defaults_.get(SettingsKeys::displayProfileMapping());
    if (mapping.removeIf([&profileId](const auto& entry) { return entry.value() == profileId; }) > 0)
        defaults_.set(SettingsKeys::displayProfileMapping(), mapping);
    if (defaults_.get(SettingsKeys::appSenseReturnProfileId()) == profileId)
        defaults_.set(SettingsKeys::appSenseReturnProfileId(), std::nullopt);
    if (store_.activeProfileId() == profileId) store_.setActiveProfile(QString(kDefaultProfileId));
}

DockProfile DockProfileEdits::createProfile(const QString& name, const DockConfiguration& configuration) {
    DockProfile profile(newId(), name, configuration);
    store_.editProfiles([&profile](QList<DockProfile>& profiles) { profiles.push_back(profile); });
    return profile;
}

DockProfile DockProfileEdits::duplicateProfile(const DockProfile& source) {
    DockConfiguration configuration = source.configuration;
    DockProfile copy = createProfile(source.name + kCopySuffix, configuration);
    if (source.customIconPath && CustomIconManager::iconFileExists(*source.customIconPath)) {
        if (const auto imported = CustomIconManager::importIcon(*source.customIconPath)) {
            copy.customIconPath = *imported;
            store_.editProfile(copy.id, [&imported](DockProfile& p) { p.customIconPath = *imported; });
            store_.bumpCustomIconVersion();
        }
    }
    return copy;
}

void DockProfileEdits::renameProfile(const QString& profileId, const QString& name) {
    store_.editProfile(profileId, [&name](DockProfile& p) { p.name = name; });
}

void DockProfileEdits::setProfileIcon(const QString& profileId, const QString& symbolName) {
    store_.editProfile(profileId, [&symbolName](DockProfile& p) { p.icon = symbolName; });
}

void DockProfileEdits::setProfileCustomIcon(const QString& profileId, const std::optional<QString>& path) {
    const qsizetype index = store_.indexOf(profileId);
    if (index < 0 || store_.profiles()[index].customIconPath == path) return;
    const std::optional<QString> old = store_.profiles()[index].customIconPath;
    store_.editProfile(profileId, [&path](DockProfile& p) { p.customIconPath = path; });
    store_.bumpCustomIconVersion();
    // Deleted only when no profile icon and no item icon uses it any more.
    if (old) store_.deleteUnreferencedCustomIcons({*old});
}

void DockProfileEdits::setBackgroundImagePath(const QString& profileId, const std::optional<QString>& path) {
    store_.editProfile(profileId, [&path](DockProfile& p) { p.backgroundImagePath = path; });
}

void DockProfileEdits::setBackgroundImageOpacity(const QString& profileId, double opacity) {
    store_.editProfile(profileId, [opacity](DockProfile& p) { p.backgroundImageOpacity = opacity; });
}

void DockProfileEdits::setBackgroundImageScale(const QString& profileId, double scale) {
    store_.editProfile(profileId, [scale](DockProfile& p) { p.backgroundImageScale = scale; });
}

void DockProfileEdits::deleteProfile(const QString& requestedId) {
    // A copy: the caller's id may live in the list this replaces.
    const QString profileId = requestedId;
    if (profileId == kDefaultProfileId) return;
    const qsizetype index = store_.indexOf(profileId);
    const std::optional<QString> icon = index >= 0 ? store_.profiles()[index].customIconPath : std::nullopt;
    QList<DockProfile> remaining = store_.profiles();
    remaining.removeIf([&profileId](const DockProfile& p) { return p.id == profileId; });
    store_.setProfiles(std::move(remaining));

    QSet<QString> excluded = defaults_.get(SettingsKeys::runningAppsExcludedProfileIds());
    if (excluded.remove(profileId)) defaults_.set(SettingsKeys::runningAppsExcludedProfileIds(), excluded);
    stopShowingProfile(profileId);
    store_.saveProfiles();
    store_.refreshCustomIconVersion();
    if (icon) store_.deleteUnreferencedCustomIcons({*icon});
}

void DockProfileEdits::toggleProfileEnabled(const QString& requestedId) {
    // A copy: the caller's id may live in the list this replaces.
    const QString profileId = requestedId;
    const qsizetype index = store_.indexOf(profileId);
    if (index < 0) return;
    QList<DockProfile> profiles = store_.profiles();
    const bool enabled = !profiles[index].isEnabled;
    profiles[index].isEnabled = enabled;
    store_.setProfiles(std::move(profiles));
    if (!enabled) stopShowingProfile(profileId);
    store_.saveProfiles();
    store_.refreshCustomIconVersion();
}

void DockProfileEdits::addLinkedApps(const QStringList& bundleIds, const QString& profileId) {
    const qsizetype index = store_.indexOf(profileId);
    if (index < 0) return;
    const QStringList next = DockProfile::normalizedLinkedAppBundleIds(store_.profiles()[index].linkedAppBundleIds() + bundleIds);
    if (next == store_.profiles()[index].linkedAppBundleIds()) return;
    store_.editProfile(profileId, [&next](DockProfile& p) { p.setLinkedAppBundleIds(next); });
}

void DockProfileEdits::removeLinkedApp(const QString& bundleId, const QString& profileId) {
    const qsizetype index = store_.indexOf(profileId);
    if (index < 0) return;
    QStringList next = store_.profiles()[index].linkedAppBundleIds();
    if (next.removeAll(bundleId) == 0) return;
    store_.editProfile(profileId, [&next](DockProfile& p) { p.setLinkedAppBundleIds(next); });
}

void DockProfileEdits::setLinkedApps(const QStringList& bundleIds, const QString& profileId) {
    store_.editProfile(profileId, [&bundleIds](DockProfile& p) { p.setLinkedAppBundleIds(bundleIds); });
}

void DockProfileEdits::setHighlightedAppGradient(const QString& appKey, const QImage& image, const QString& profileId) {
    if (store_.indexOf(profileId) < 0) return;
    const QList<CodableColor> colors = store_.tintOf(image, 4);
    if (colors.isEmpty()) return;
    store_.editProfile(profileId, [&](DockProfile& p) { p.highlightedAppGradients.insert(appKey, colors); });
}

void DockProfileEdits::updateHighlightedAppGradient(const QString& appKey, const QImage& image,
                                                    const QString& profileId) {
    if (!store_.hasHighlightedAppGradient(appKey, profileId)) return;
    const QList<CodableColor> colors = store_.tintOf(image, 4);
    store_.editProfile(profileId, [&](DockProfile& p) {
        if (colors.isEmpty())
            p.highlightedAppGradients.remove(appKey);
        else
            p.highlightedAppGradients.insert(appKey, colors);
    });
}

void DockProfileEdits::removeHighlightedAppGradient(const QString& appKey, const QString& profileId) {
    store_.editProfile(profileId, [&appKey](DockProfile& p) { p.highlightedAppGradients.remove(appKey); });
}

void DockProfileEdits::setAppCustomIcon(const QString& appKey, const std::optional<QString>& path) {
    const std::optional<QString> old = store_.appCustomIconPath(appKey);
    store_.editProfiles([this, &appKey, &path](QList<DockProfile>& profiles) {
        if (appKey.isEmpty()) return;
        for (qsizetype i = 0; i < profiles.size(); ++i)
            if (setIconOfApp(profiles[i].configuration.pinnedItems, appKey, path)) store_.refreshAppCardTints(i, true);
    });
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
    if (old && old != path) store_.deleteUnreferencedCustomIcons({*old});
}

}  // namespace varomint
