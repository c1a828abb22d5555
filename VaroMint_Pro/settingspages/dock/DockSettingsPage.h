#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/controls/ValueBinding.h"
#include "Platform/core/Subscription.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingspages/ListChangeSpring.h"
#include "VaroMint_Pro/settingspages/dock/AppPickerContext.h"
#include "VaroMint_Pro/settingspages/root/PinnedItemScrollTarget.h"

#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Platform;
}

namespace varomint {

class DockItemIconMemo;
class AppActions;
class Defaults;
class DockContentOptions;
class DockProfileList;
class DockProfileManager;
class ExcludedAppsSection;
class ScreenFunctionsState;
class UngroupedWindowAppsSection;

// The "Apps & Profiles" page: the dock profiles beside the selected profile's detail, the
// dock's content options, the excluded apps and the ungrouped-window apps. It keeps the state
// its pieces share, opens on the profile the main screen's dock shows, answers search targets
// for pinned items and hands badge, minimized-window and isolation changes to the
// window-tracking library while it is shown. [main]
class DockSettingsPage : public corvalle::SettingsScrollablePage {
    Q_OBJECT

public:
    static constexpr double kListWidth = 220;
    static constexpr double kProfilesMinimumHeight = 300;
    static constexpr QSize kRenameSheetMinimumSize{360, 140};

    enum class ScrollAnchor { center, bottom };

    // The application pickers keep their icons in `iconMemo`, when given; it and `screenMemory`
    // (the screen functions' memory the main display's key comes from) must outlive the page.
    DockSettingsPage(AppActions* appActions, DockProfileManager& profiles, ScreenFunctionsState& screenMemory,
                     DockItemIconMemo* iconMemo = nullptr,
                     std::optional<QString> initialSelectedItemId = std::nullopt, QWidget* parent = nullptr);
    ~DockSettingsPage() override;

    // --- Shared state ---
    // The profiles the page shows and edits.
    DockProfileManager& profiles() const { return profiles_; }
    DockItemIconMemo* iconMemo() const { return iconMemo_; }
    const QString& selectedProfileId() const { return selectedProfileId_; }
    // Clears the selected item when the profile changes.
    void setSelectedProfileId(const QString& id);
    const std::optional<QString>& selectedItemId() const { return selectedItemId_; }
    void setSelectedItemId(const std::optional<QString>& id);
    const std::optional<QString>& pendingScrollItemId() const { return pendingScrollItemId_; }
    bool isManagingItems() const { return isManagingItems_; }
    void setManagingItems(bool managing);
    const std::optional<AppPickerContext>& pickerContext() const { return pickerContext_; }
    // Opens the application picker for this context; none closes it.
    void setPickerContext(std::optional<AppPickerContext> context);
    bool isRenaming() const { return isRenaming_->value(); }
    // Shows or closes the rename sheet.
    void setRenaming(bool renaming);
    const QString& renameText() const { return renameText_; }
    void setRenameText(const QString& text);

    // --- Lists that later answers move ---
    // The runner of the pinned items list while `owner`, its editor, lives: the picker's answers
    // arrive after the menu that asked for them and write through it. Empty without one.
    void setPinnedListChange(QObject& owner, ListChange change);
    ListChange pinnedListChange() const { return pinnedListChange_.runner(); }
    // The same for the selected profile's AppSense links.
    void setLinkedAppsListChange(QObject& owner, ListChange change);
    ListChange linkedAppsListChange() const { return linkedAppsListChange_.runner(); }

    // --- Derived values ---
    std::optional<DockProfile> selectedProfile() const;
    // The selected profile's pinned items; the built-in default list without one.
    DockConfiguration selectedConfiguration() const;
    // Hands the items to the store for the selected profile; nothing without one.
    void setSelectedConfiguration(const DockConfiguration& configuration);
    // Top-level items only.
    std::optional<DockItem> selectedItem() const;
    std::optional<qsizetype> selectedItemIndex() const;
    bool edgeZonesAvailable() const;
    bool hasLeadingWidgetStack() const;
    bool hasTrailingWidgets() const;

    // --- Profile management ---
    // Deletes the profiles at these list positions; "default" stays.
    void deleteProfiles(const QList<qsizetype>& positions);
    void addNewProfile();
    // Renames the selected profile to the rename text, exactly as typed, and closes the sheet.
    void saveRename();
    void exportDockProfiles();
    void importDockProfiles();

    // --- Search ---
    void handleScrollTarget(const std::optional<QString>& target);
    // The first pinned item, the active profile's first, whose own custom icon has a stored
    // scale: where the search for the icon scale slider lands.
    static std::optional<PinnedItemScrollTarget> itemWithScaledIcon(const QList<DockProfile>& profiles,
                                                                    const QString& activeProfileId,
                                                                    const QMap<QString, double>& scales);
    // Called by the pinned items editor with the ids it shows: scrolls the pending item into
    // view once, 0.35 s later.
    void scrollToPendingItem(const QStringList& itemIds, std::function<void(const QString&, ScrollAnchor)> scroll);

    DockProfileList* profileList() const { return profileList_; }
    DockContentOptions* contentOptions() const { return content_; }
    ExcludedAppsSection* excludedApps() const { return excluded_; }
    UngroupedWindowAppsSection* ungroupedWindowApps() const { return ungrouped_; }
    // The rename sheet while it is shown.
    corvalle::SettingsSheet* renameSheet() const { return renameSheet_; }
    // The widget on the detail side of the profile list; the profile detail fills it.
    QWidget* detailPane() const { return detail_; }

signals:
    void selectedProfileChanged();
    void selectedItemChanged();
    void managingItemsChanged();
    void pickerContextChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A runner that lapses with the view that registered it.
    struct OwnedListChange {
        QPointer<QObject> owner;
        ListChange change;
        ListChange runner() const { return owner ? change : ListChange(); }
    };

    void selectInitialProfile();
    // Selects the item's profile, then opens the item's inspector and scrolls to it.
    void revealItem(const PinnedItemScrollTarget& item);
    QWidget* makeRenameForm();
    void followLibrarySettings();
    template <typename T>
    void onChange(const SettingsKey<T>& key, std::function<void(const T&)> handler);

    AppActions* appActions_;
    Defaults& defaults_;
    DockProfileManager& profiles_;
    ScreenFunctionsState& screenMemory_;
    DockItemIconMemo* const iconMemo_;
    platform::Platform& platform_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<platform::Subscription> observations_;

    QString selectedProfileId_{kDefaultProfileId};
    std::optional<QString> selectedItemId_;
    std::optional<QString> pendingScrollItemId_;
    bool isScrollingToPending_ = false;
    std::shared_ptr<corvalle::ValueBinding<bool>> isRenaming_;
    QString renameText_;
    bool isManagingItems_ = false;
    std::optional<AppPickerContext> pickerContext_;
    OwnedListChange pinnedListChange_;
    OwnedListChange linkedAppsListChange_;

    DockProfileList* profileList_ = nullptr;
    QWidget* detail_ = nullptr;
    DockContentOptions* content_ = nullptr;
    ExcludedAppsSection* excluded_ = nullptr;
    UngroupedWindowAppsSection* ungrouped_ = nullptr;
    QPointer<corvalle::SettingsSheet> renameSheet_;
    QPointer<QLineEdit> renameField_;
};

}  // namespace varomint
