#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Value.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockItemEdits.h"
#include "VaroMint_Pro/dockmodel/DockProfileEdits.h"
#include "VaroMint_Pro/dockmodel/DockProfileTransfer.h"
#include "VaroMint_Pro/dockmodel/UnreadableStoredProfiles.h"
#include "VaroMint_Pro/dockmodel/WidgetStackLibraryEdits.h"
#include "VaroMint_Pro/settings/DisplayKey.h"
#include "VaroMint_Pro/settingsvalues/DirectProfileShortcutTarget.h"
#include "VaroMint_Pro/settings/SettingsImportHooks.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

class CustomIconReferences;
class Defaults;
class DockItem;
class ScreenFunctions;

// The one store of dock profiles: the profiles, the globally active one, the widget stack
// library and the custom icon version that icon views key their caches on. It reads the
// settings once, writes the whole profile list after every change and answers which profile
// each display shows. Every edit of a profile passes through its edit steps; the edits
// themselves are the jobs it keeps: profiles (profileEdits), their pinned items (itemEdits), the
// widget stack library (stackEdits) and the export and imports (transfer). [main]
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
        // The keys of the attached displays, and of the one under the pointer (see displaysOf); a
        // manager that switches profiles by display needs both.
        std::function<QList<DisplayKey>()> attachedDisplays;
        std::function<DisplayKey()> displayUnderPointer;
        // Resets automatic profile switching (its pending return and session).
        std::function<void()> resetAppSenseSession;
    };

    explicit DockProfileManager(Defaults& defaults, Dependencies dependencies = {}, QObject* parent = nullptr);

    // The attached displays and the one under the system pointer, keyed by `screens`.
    static Dependencies displaysOf(const ScreenFunctions& screens);

    // Our icon files no saved setting uses, and our interrupted icon writes, go. Called by the
    // running instance at launch only: a start that hands over must not judge the running
    // instance's icons by settings it has not saved yet.
    void removeStaleCustomIcons();
    // Copies aside what the stored profiles hold that cannot be read, for the user to be told
    // where: a list that is no list is replaced by the one in use once its copy is safe; profiles
    // that do not decode stay stored as they are, copied once. What was found and not copied by
    // an earlier start, else none. Called by the running instance at launch only.
    std::optional<UnreadableStoredProfiles> setAsideUnreadableProfiles();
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

    DockProfileEdits& profileEdits() { return profileEdits_; }
    DockItemEdits& itemEdits() { return itemEdits_; }
    WidgetStackLibraryEdits& stackEdits() { return stackEdits_; }
    DockProfileTransfer& transfer() { return transfer_; }
    const DockProfileTransfer& transfer() const { return transfer_; }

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

    // --- Edit steps ---
    // The index of the first profile with the id, or -1.
    qsizetype indexOf(const QString& profileId) const;
    // The first profile with the id has its configuration changed in place (observers always
    // told), its card tints refreshed, the list saved and the icon version refreshed.
    bool editConfiguration(const QString& profileId, const std::function<void(DockConfiguration&)>& change);
    // Changes a profile in place, notifies, saves and refreshes the icon version.
    bool editProfile(const QString& profileId, const std::function<void(DockProfile&)>& change);
    // Changes the whole list in place, notifies, saves and refreshes the icon version.
    void editProfiles(const std::function<void(QList<DockProfile>&)>& change);
    // Stores the library, then tells when it differs.
    void saveWidgetStackLibrary(QList<WidgetStackConfig> library);
    // At most `count` dominant colours of the image, as stored.
    QList<CodableColor> tintOf(const QImage& image, int count) const;

    // --- Custom icon files ---
    // Whether any pinned item, drawer app or profile icon uses the file, or a stored profile or
    // drawer entry names it.
    bool isCustomIconReferenced(const QString& path) const;
    // Deletes the files of `paths` that nothing uses any more, once the settings that no longer
    // name them are on disk; none when those settings cannot be saved.
    void deleteUnreferencedCustomIcons(const QStringList& paths);

    // --- Widget stack library ---
    // The trash stack every library keeps.
    static constexpr QLatin1StringView trashStackId{"default-trash"};
    std::optional<WidgetStackConfig> widgetStackConfig(const QString& stackId) const;
    WidgetStackConfig defaultTrashWidgetStack() const;
    bool profileContainsWidgetStack(const QString& profileId, const QString& stackId) const;

    // --- Profile reads ---
    bool hasHighlightedAppGradient(const QString& appKey, const QString& profileId) const;
    QList<QColor> highlightedAppGradientColors(const QString& appKey, const QString& profileId) const;
    QList<QColor> appCardTintColors(const QString& appKey, const QString& profileId) const;
    std::optional<QString> appCustomIconPath(const QString& appKey) const;

signals:
    void profilesChanged();
    void activeProfileIdChanged();
    void customIconVersionChanged();
    void widgetStackLibraryChanged();

private:
    void loadProfiles();
    CustomIconReferences customIconReferences() const;
    bool preserveUnreadableStoredList();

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
    DockProfileEdits profileEdits_;
    DockItemEdits itemEdits_;
    WidgetStackLibraryEdits stackEdits_;
    DockProfileTransfer transfer_;
};

}  // namespace varomint
