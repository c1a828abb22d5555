#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Value.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockZonePlacement.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"
#include "VaroMint_Pro/dockmodel/SystemDockImportError.h"
#include "VaroMint_Pro/settings/DisplayKey.h"
#include "VaroMint_Pro/settingsvalues/DirectProfileShortcutTarget.h"
#include "VaroMint_Pro/settings/SettingsImportHooks.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

namespace varomint {

class CustomIconReferences;
class Defaults;
class DockItem;

// The one store of dock profiles: the profiles, the globally active one, the widget stack
// library and the custom icon version that icon views key their caches on. It reads the
// settings once, writes the whole profile list after every change and answers which profile
// each display shows. Every edit of a profile passes through it. [main]
//
// Nothing stored is lost to a reading this version cannot do: a profile (or a pinned item)
// that does not decode is kept as it was stored and written back with the others, and a
// profile list that cannot be read at all is copied aside before it is first replaced.
class DockProfileManager : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        // At most `count` dominant colours of an image, the most dominant first.
        std::function<QList<QColor>(const QImage& image, int count)> dominantColors;
        // The picture of a pinned item (its tint source).
        std::function<QImage(const DockItem& item)> itemImage;
        // The system Dock's pinned items in dock order, or why they could not be read; may run
        // off the main thread.
        std::function<platform::Result<QList<DockItem>>()> readSystemDockItems;
        // The keys of the attached displays, and of the one under the pointer.
        std::function<QList<DisplayKey>()> attachedDisplays;
        std::function<DisplayKey()> displayUnderPointer;
        // Resets automatic profile switching (its pending return and session).
        std::function<void()> resetAppSenseSession;
    };

    explicit DockProfileManager(Defaults& defaults, Dependencies dependencies = {}, QObject* parent = nullptr);

    // Our icon files no saved setting uses, and our interrupted icon writes, go. Called by the
    // running instance at launch only: a start that hands over must not judge the running
    // instance's icons by settings it has not saved yet.
    void removeStaleCustomIcons();
    ~DockProfileManager() override;

    const QList<DockProfile>& profiles() const { return profiles_; }
    // Notifies only when the list differs. Does not write the settings (saveProfiles does).
    void setProfiles(QList<DockProfile> profiles);
    const QString& activeProfileId() const { return activeProfileId_; }
    qint64 customIconVersion() const { return customIconVersion_; }
    const QList<WidgetStackConfig>& widgetStackLibrary() const { return widgetStackLibrary_; }
    // The keys of the attached displays, as switching a profile on all of them sees them.
    QList<DisplayKey> attachedDisplays() const { return deps_.attachedDisplays(); }
    // What resets automatic profile switching, once the program has made it.
    void setAppSenseSessionReset(std::function<void()> reset) { deps_.resetAppSenseSession = std::move(reset); }

    // --- Active profile and displays ---
    QList<DockProfile> enabledProfiles() const;
    // The enabled active profile, else the enabled "default", else the first enabled one, else
    // the built-in default profile.
    DockProfile activeProfile() const;
    // The display's mapped profile when it is there and enabled, else activeProfile().
    DockProfile profileForDisplay(const DisplayKey& displayId, const QMap<QString, QString>& mapping) const;
    void setActiveProfile(const QString& id);
    bool switchToProfile(const QString& id, DirectProfileShortcutTarget target);

    // --- Persistence and bookkeeping ---
    // Writes the whole profile list to "dockProfiles".
    void saveProfiles();
    // Re-reads "dockProfiles" and "activeProfileId" (after a settings import).
    void reloadProfiles();
    bool refreshAppCardTints(qsizetype profileIndex, bool force);
    void refreshAllAppCardTints();
    void refreshCustomIconVersion();
    // Raises customIconVersion by one, so that every icon view keyed on it resolves its image again.
    void bumpCustomIconVersion();
    // What a settings import calls to bring this manager in line with the restored settings.
    SettingsImportHooks importHooks();
    // Whether "dockProfiles" held something that could not be read as a list at all.
    bool storedListWasUnreadable() const { return unreadableStoredList_.isValid(); }
    // Where that unreadable list was copied to before it was replaced, once it was.
    const std::optional<QString>& recoveredListPath() const { return recoveredListPath_; }

    // --- Pinned item edits ---
    void updateConfiguration(const QString& profileId, const std::function<void(DockConfiguration&)>& change);
    void replaceConfiguration(const QString& profileId, DockConfiguration configuration);
    void ungroupItem(const QString& profileId, const DockItem& group, const QList<DockItem>& members);
    void moveItem(const QString& profileId, qsizetype source, qsizetype destination);
    void moveItemToZone(const QString& profileId, DockZonePlacement placement, const QString& itemId);
    void moveAppIntoGroup(const QString& profileId, const QString& appKey, const DockItem& group);
    void setAppPinned(const QString& profileId, bool pinned, const QString& appKey, const DockItem& item);
    // The items of `items` that addPinnedItems would add now.
    QList<DockItem> pinnableItems(const QList<DockItem>& items, const QString& profileId) const;
    qsizetype addPinnedItems(const QList<DockItem>& items, const QString& profileId, std::optional<qsizetype> index = {});
    void removeFromDock(const QString& itemId, const QString& profileId);
    // Pins or unpins the application of a tile: `item` is the app item it stands for, `key` the
    // tile's key when the item has none.
    void togglePin(const DockItem& item, const QString& key, const QString& profileId);
    // Whether any pinned item, drawer app or profile icon uses the file, or a stored profile or
    // drawer entry names it.
    bool isCustomIconReferenced(const QString& path) const;
    // Deletes the files of `paths` that nothing uses any more, once the settings that no longer
    // name them are on disk; none when those settings cannot be saved.
    void deleteUnreferencedCustomIcons(const QStringList& paths);

    // --- Widget stack library ---
    std::optional<WidgetStackConfig> widgetStackConfig(const QString& stackId) const;
    WidgetStackConfig defaultTrashWidgetStack() const;
    WidgetStackConfig createWidgetStack();
    void addWidgetStack(WidgetStackConfig stack);
    static QString uniqueWidgetStackName(const QString& base, QSet<QString>& namesInUse);
    void moveWidgetStacks(const QSet<qsizetype>& offsets, qsizetype destination);
    void deleteWidgetStack(const QString& stackId);
    bool profileContainsWidgetStack(const QString& profileId, const QString& stackId) const;
    std::optional<WidgetStackConfig> addWidgetStackToProfile(const QString& stackId, const QString& profileId,
                                                            std::optional<qsizetype> index = {});
    void addWidgetStackItem(const QString& profileId, const WidgetStackConfig& stack, std::optional<qsizetype> index = {});
    void removeWidgetsFromStacks(const QString& widgetTypeId);

    // --- Export and import ---
    struct ImportResult {
        qsizetype count = 0;
        qsizetype skipped = 0;
        bool versionMismatch = false;
        std::optional<QString> exportedAppVersion;
        // Custom icon and background paths outside our folders that were not taken over.
        qsizetype droppedPaths = 0;
    };
    std::expected<QByteArray, QString> exportProfiles() const;
    std::expected<ImportResult, JsonDecodingError> importProfiles(const QByteArray& data);
    // The number of items a system Dock import took, or why the profile was left as it was.
    using SystemDockImportResult = std::expected<qsizetype, SystemDockImportError>;
    // Replaces the profile's pinned items with the system Dock's, keeping its widget stacks.
    // The Dock is read on a global queue; the result is applied on the main queue, where
    // `completion` is then told. A Dock that cannot be read or gives no items changes nothing.
    void importSystemDock(const QString& profileId, std::function<void(const SystemDockImportResult&)> completion = {});

    // --- Profile lifecycle ---
    DockProfile createProfile(const QString& name, const DockConfiguration& configuration);
    DockProfile duplicateProfile(const DockProfile& source);
    void renameProfile(const QString& profileId, const QString& name);
    void setProfileIcon(const QString& profileId, const QString& symbolName);
    void setProfileCustomIcon(const QString& profileId, const std::optional<QString>& path);
    void setBackgroundImagePath(const QString& profileId, const std::optional<QString>& path);
    void setBackgroundImageOpacity(const QString& profileId, double opacity);
    void setBackgroundImageScale(const QString& profileId, double scale);
    void deleteProfile(const QString& profileId);
    void toggleProfileEnabled(const QString& profileId);
    void addLinkedApps(const QStringList& bundleIds, const QString& profileId);
    void removeLinkedApp(const QString& bundleId, const QString& profileId);
    void setLinkedApps(const QStringList& bundleIds, const QString& profileId);
    void setHighlightedAppGradient(const QString& appKey, const QImage& image, const QString& profileId);
    void updateHighlightedAppGradient(const QString& appKey, const QImage& image, const QString& profileId);
    void removeHighlightedAppGradient(const QString& appKey, const QString& profileId);
    bool hasHighlightedAppGradient(const QString& appKey, const QString& profileId) const;
    QList<QColor> highlightedAppGradientColors(const QString& appKey, const QString& profileId) const;
    QList<QColor> appCardTintColors(const QString& appKey, const QString& profileId) const;
    void setAppCustomIcon(const QString& appKey, const std::optional<QString>& path);
    std::optional<QString> appCustomIconPath(const QString& appKey) const;

signals:
    void profilesChanged();
    void activeProfileIdChanged();
    void customIconVersionChanged();
    void widgetStackLibraryChanged();

private:
    qsizetype indexOf(const QString& profileId) const;
    // The edit step: the first profile with the id is changed in place (observers always told),
    // its card tints refreshed, the list saved and the icon version refreshed.
    bool editConfiguration(const QString& profileId, const std::function<void(QList<DockItem>&)>& change);
    // Changes a profile in place, notifies, saves and refreshes the icon version.
    bool editProfile(const QString& profileId, const std::function<void(DockProfile&)>& change);
    void saveWidgetStackLibrary(QList<WidgetStackConfig> library);
    // A profile deleted or disabled leaves the display mappings, the AppSense return and the
    // active profile.
    void stopShowingProfile(const QString& profileId);
    void loadProfiles();
    CustomIconReferences customIconReferences() const;
    QList<CodableColor> tintOf(const QImage& image, int count) const;
    bool preserveUnreadableStoredList();
    SystemDockImportResult takeSystemDockItems(const QString& profileId, const platform::Result<QList<DockItem>>& dockItems);

    Defaults& defaults_;
    Dependencies deps_;
    QList<DockProfile> profiles_;
    QString activeProfileId_;
    qint64 customIconVersion_ = 0;
    QList<WidgetStackConfig> widgetStackLibrary_;
    // Stored profiles this version could not read, with their places in the stored list.
    QList<DockConfiguration::PreservedItem> preservedProfiles_;
    platform::Value unreadableStoredList_;
    std::optional<QString> recoveredListPath_;
    // Work on other queues holds this weakly to learn whether the manager still exists.
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

}  // namespace varomint
