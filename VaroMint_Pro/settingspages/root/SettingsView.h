#pragma once

#include "Corvalle/shell/SettingsSearchItem.h"
#include "Corvalle/shell/SettingsTab.h"
#include "VaroMint_Pro/settingspages/previews/PreviewsSettingsPage.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace corvalle {
class SettingsNewBadgeSlot;
class SimpleSettingsView;
}  // namespace corvalle

namespace platform {
class Platform;
}

namespace quellarix {
class SystemPermissions;
}

namespace varomint {

class AppActions;
class DockProfileManager;
class DockItemIconMemo;
class FileTrayStorage;
class LiquidGlass;
class PinnedFolderBookmarkCache;
class WidgetMarketplace;
class MarketplaceOperations;
class PanelCoordinator;
class ScreenFunctionsState;
class SettingsCatalogue;
class SettingsNavigationState;
class WeatherClient;

// The settings window's content: the sixteen tabs in their groups, the page of each tab (built
// when its tab is shown), the searchable settings with their new-setting dots, loaded off the main
// thread, and the page shown first and on later requests. [main]
class SettingsView : public QWidget {
    Q_OBJECT

public:
    struct Fields {
        AppActions* appActions = nullptr;
        // The shared panel, restyled when a colour scheme changes; none restyles nothing.
        PanelCoordinator* panels = nullptr;
        SettingsNavigationState* navigationState = nullptr;
        std::optional<int> initialPage;
        bool presentsSetupIntro = false;
        // The marketplace the Marketplace and Installed tabs use; the one given below when none.
        std::shared_ptr<MarketplaceOperations> marketplace;
        // The file tray the File Tray page keeps in step with "Keep Files After Restart"; none
        // moves nothing.
        FileTrayStorage* fileTray = nullptr;
        // Where the pinned folders' bookmarks led, shared with the docks; without it the File
        // Tray page resolves each anew.
        PinnedFolderBookmarkCache* pinnedFolderBookmarks = nullptr;
        // Where the application pickers keep the icons they draw, shared with the docks; without
        // it each picker draws them anew.
        DockItemIconMemo* iconMemo = nullptr;
        // The weather service the weather widgets' options search places and ask for location
        // access with; without it they have none.
        WeatherClient* weather = nullptr;
    };

    static constexpr int kSetupPage = 14;
    static constexpr int kLastPage = 15;

    // The pages show and edit `profiles` and the plug-in widgets of `marketplace`, name the
    // displays with `screenMemory`, show the grants of `permissions`, offer the system's glass
    // styles `glass` finds and restore backups by the keys of `catalogue`.
    SettingsView(Fields fields, DockProfileManager& profiles, ScreenFunctionsState& screenMemory,
                 WidgetMarketplace& marketplace,
                 quellarix::SystemPermissions& permissions, LiquidGlass& glass, const SettingsCatalogue& catalogue,
                 corvalle::SettingsNewBadgeSlot& badgeSlot, platform::Platform& platform, QWidget* parent = nullptr);
    ~SettingsView() override;

    // In sidebar order; the ids are the pages' numbers.
    static const QList<corvalle::SettingsTab>& tabs();
    // Whether `tab` numbers a page (any other number shows an empty page).
    static bool hasPage(int tab);
    // The page of `tab`, made anew.
    QWidget* makePage(int tab) const;

    int currentPage() const;
    // Whether the set-up page opens with its introduction.
    bool presentsSetupIntro() const { return fields_.presentsSetupIntro; }
    corvalle::SimpleSettingsView& root() const { return *root_; }
    bool hasCatalogue() const { return catalogueLoaded_; }
    // Marks every setting seen: no tab shows a dot now nor after the next load.
    void markAllSettingsSeen() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* previewsPage(PreviewsSettingsPage::Pane pane) const;
    static int firstPage(const Fields& fields, bool hasCompletedOnboarding);
    void loadCatalogue();
    void takeCatalogue(const QList<corvalle::SettingsSearchItem>& items);
    void followRequestedPage();
    void checkForWidgetUpdates();

    const Fields fields_;
    DockProfileManager& profiles_;
    ScreenFunctionsState& screenMemory_;
    WidgetMarketplace& widgetMarketplace_;
    quellarix::SystemPermissions& permissions_;
    LiquidGlass& glass_;
    const SettingsCatalogue& catalogue_;
    corvalle::SettingsNewBadgeSlot& badgeSlot_;
    platform::Platform& platform_;
    corvalle::SimpleSettingsView* root_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<MarketplaceOperations> marketplace_;
    bool catalogueRequested_ = false;
    bool updatesChecked_ = false;
    bool catalogueLoaded_ = false;
};

}  // namespace varomint
