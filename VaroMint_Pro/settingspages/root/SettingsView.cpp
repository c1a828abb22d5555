#include "VaroMint_Pro/settingspages/root/SettingsView.h"

#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "Corvalle/shell/SettingsScrollablePage.h"
#include "Corvalle/shell/SettingsSearchEngine.h"
#include "Corvalle/shell/SimpleSettingsView.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/NewSettingBadges.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settings/SettingsNewBadgeService.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceSettingsPage.h"
#include "VaroMint_Pro/settingspages/controlcenter/ControlCenterSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/filetray/FileTraySettingsPage.h"
#include "VaroMint_Pro/settingspages/general/GeneralSettingsPage.h"
#include "VaroMint_Pro/settingspages/general/SettingsPageHooks.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/about/AboutSettingsPage.h"
#include "VaroMint_Pro/settingspages/interactions/InteractionsSettingsPage.h"
#include "VaroMint_Pro/settingspages/keyboard/KeyboardShortcutsSettingsPage.h"
#include "VaroMint_Pro/settingspages/marketplace/InstalledWidgetsSection.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceSettingsSection.h"
#include "VaroMint_Pro/settingspages/marketplace/SharedMarketplaceOperations.h"
#include "VaroMint_Pro/settingspages/previews/GlanceSettingsPage.h"
#include "VaroMint_Pro/settingspages/previews/PreviewsSettingsPage.h"
#include "VaroMint_Pro/settingspages/root/SettingsNavigationState.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"
#include "VaroMint_Pro/settingspages/setup/SetupSettingsPage.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetsSettingsSection.h"

#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr double kContentPadding = 16;
constexpr int kSidebarWidth = 200;

std::shared_ptr<corvalle::SettingsNewBadgeRegistry> registryOf(const QList<corvalle::SettingsSearchItem>& items,
                                                               platform::Platform& platform) {
    QStringList ids;
    ids.reserve(items.size());
    for (const corvalle::SettingsSearchItem& item : items) ids.append(item.id);
    return newSettingBadgeRegistry(SettingsNewBadgeService(ids, platform), items);
}

// A result never leads to a page this program does not build yet.
corvalle::SettingsSearchEngine::Filter availableNow(const quellarix::SystemPermissions& permissions, LiquidGlass& glass) {
    return [&permissions, &glass](const corvalle::SettingsSearchItem& item) {
        return SettingsView::hasPage(item.tab) && SettingsSearchCatalog::isAvailable(item, permissions, glass);
    };
}

// A section that is a tab's whole content, on the page that scrolls it.
QWidget* wholePage(QWidget* section) {
    auto* page = new corvalle::SettingsScrollablePage(10, 8);
    page->addRow(section);
    return page;
}

// Its failure is not shown: the dock's update marks simply stay as they were.
platform::Task<void> checkForUpdates(std::shared_ptr<MarketplaceOperations> marketplace) {
    (void)co_await marketplace->checkForUpdates();
}

}  // namespace

const QList<corvalle::SettingsTab>& SettingsView::tabs() {
    static const QList<corvalle::SettingsTab> list = [] {
        const platform::Localizer& l = platform::Platform::current().localizer();
        const auto title = [&l](const char* english) {
            return l.localized(QString::fromUtf8(english), QStringLiteral("Settings tab title"));
        };
        const auto group = [&l](const char* english) {
            return l.localized(QString::fromUtf8(english), QStringLiteral("Settings sidebar group"));
        };
        const QString dock = group("Dock");
        const QString widgets = group("Widgets");
        const QString previews = group("Preview Panels");
        const QString input = group("Input");
        const QString about = group("About");
        const auto tab = [](int id, QString name, const char* icon, const QString& inGroup) {
            return corvalle::SettingsTab{.id = id, .title = std::move(name), .icon = QString::fromLatin1(icon),
                                         .group = inGroup};
        };
        return QList<corvalle::SettingsTab>{
            tab(14, title("Setup"), "slider.horizontal.3", dock),
            tab(0, title("Apps & Profiles"), "square.grid.2x2", dock),
            tab(5, title("Appearance"), "paintbrush", dock),
            tab(2, title("Control Center"), "slider.horizontal.3", dock),
            tab(3, title("File Tray"), "tray.and.arrow.down", dock),
            tab(4, title("Placement & Hiding"), "gearshape", dock),
            tab(1, title("Stacks"), "square.grid.3x3.fill", widgets),
            tab(12, title("Marketplace"), "storefront", widgets),
            tab(13, title("Installed"), "shippingbox", widgets),
            tab(6, title("Window Previews"), "macwindow.on.rectangle", previews),
            tab(10, title("Window Switcher"), "rectangle.grid.2x2", previews),
            tab(15, title("Glance"), "eye", previews),
            tab(11, title("Shared Style"), "paintpalette", previews),
            tab(7, title("Interactions"), "hand.tap", input),
            tab(8, title("Shortcuts"), "keyboard", input),
            tab(9, title("About"), "info.circle", about),
        };
    }();
    return list;
}

bool SettingsView::hasPage(int tab) { return tab >= 0 && tab <= kLastPage; }

QWidget* SettingsView::previewsPage(PreviewsSettingsPage::Pane pane) const {
    // The preview pages show the running program's previews: without it there is nothing to show.
    if (!fields_.appActions) return new QWidget;
    return new PreviewsSettingsPage(fields_.appActions->varoMintService(), pane, fields_.appActions, permissions_,
                                    fields_.iconMemo);
}

QWidget* SettingsView::makePage(int tab) const {
    switch (tab) {
    case 0: return new DockSettingsPage(fields_.appActions, profiles_, screenMemory_, fields_.iconMemo);
    case 1: return wholePage(new WidgetsSettingsSection(profiles_, widgetMarketplace_, fields_.weather));
    case 2: return new ControlCenterSettingsPage;
    case 3:
        return new FileTraySettingsPage(
            [tray = fields_.fileTray] {
                if (tray) tray->applyPersistenceSetting();
            },
            fields_.pinnedFolderBookmarks);
    case 4: return new GeneralSettingsPage(fields_.appActions, profiles_, permissions_, screenMemory_, fields_.iconMemo);
    case 5: return new AppearanceSettingsPage(glass_, fields_.appActions, fields_.panels);
    case 6: return previewsPage(PreviewsSettingsPage::Pane::dockPreviews);
    case 7: return new InteractionsSettingsPage(fields_.iconMemo);
    case 8: return new KeyboardShortcutsSettingsPage(platform_, profiles_);
    case 9:
        return new AboutSettingsPage({.appActions = fields_.appActions, .markAllSettingsSeen = [this] { markAllSettingsSeen(); }},
                                     profiles_, catalogue_);
    case 10: return previewsPage(PreviewsSettingsPage::Pane::windowSwitcher);
    case 11: return previewsPage(PreviewsSettingsPage::Pane::shared);
    case 12: return wholePage(new MarketplaceSettingsSection(marketplace_));
    case 13: return wholePage(new InstalledWidgetsSection(marketplace_));
    case 14:
        return new SetupSettingsPage(fields_.presentsSetupIntro, setupCompletionCallback(fields_.appActions), profiles_,
                                     permissions_);
    case 15:
        return fields_.appActions
                   ? new GlanceSettingsPage(fields_.appActions->varoMintService(), fields_.appActions, permissions_)
                   : new QWidget;
    default: return new QWidget;
    }
}

int SettingsView::firstPage(const Fields& fields, bool hasCompletedOnboarding) {
    if (fields.initialPage) return *fields.initialPage;
    if (fields.navigationState && fields.navigationState->requestedPage()) return *fields.navigationState->requestedPage();
    // Onboarding is finished on the set-up page.
    if (!hasCompletedOnboarding) return kSetupPage;
    return 0;
}

SettingsView::SettingsView(Fields fields, DockProfileManager& profiles, ScreenFunctionsState& screenMemory,
                           WidgetMarketplace& marketplace,
                           quellarix::SystemPermissions& permissions, LiquidGlass& glass,
                           const SettingsCatalogue& catalogue, corvalle::SettingsNewBadgeSlot& badgeSlot,
                           platform::Platform& platform, QWidget* parent)
    : QWidget(parent), fields_(fields), profiles_(profiles), screenMemory_(screenMemory), widgetMarketplace_(marketplace),
      permissions_(permissions), glass_(glass), catalogue_(catalogue), badgeSlot_(badgeSlot), platform_(platform),
      marketplace_(fields.marketplace ? fields.marketplace : std::make_shared<SharedMarketplaceOperations>(marketplace)) {
    const bool onboarded = Defaults(platform.defaults().standard()).get(SettingsKeys::hasCompletedOnboarding());
    root_ = new corvalle::SimpleSettingsView(tabs(), firstPage(fields_, onboarded),
                                             [this](int tab) { return makePage(tab); }, badgeSlot_, kContentPadding,
                                             kSidebarWidth, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root_);
    if (fields_.navigationState)
        connect(fields_.navigationState, &SettingsNavigationState::requestedPageChanged, this,
                &SettingsView::followRequestedPage);
}

SettingsView::~SettingsView() { *alive_ = false; }

int SettingsView::currentPage() const { return root_->model().currentPage(); }

void SettingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!catalogueRequested_) loadCatalogue();
    if (!updatesChecked_) checkForWidgetUpdates();
}

void SettingsView::checkForWidgetUpdates() {
    updatesChecked_ = true;
    // The window's own check beside the one at launch, so its dock marks are fresh.
    (void)platform::spawn(platform_.executor().main(), checkForUpdates(marketplace_));
}

void SettingsView::loadCatalogue() {
    catalogueRequested_ = true;
    // The catalogue is built once per process, on first use; that first build runs away from the
    // main thread, and only the main thread writes what it gives.
    platform::Queue& main = platform_.executor().main();
    platform_.executor().global(platform::QoS::userInitiated).post([this, alive = std::weak_ptr<bool>(alive_), &main] {
        const QList<corvalle::SettingsSearchItem>& items = SettingsSearchCatalog::allItems();
        main.post([this, alive, &items] {
            if (alive.lock()) takeCatalogue(items);
        });
    });
}

void SettingsView::takeCatalogue(const QList<corvalle::SettingsSearchItem>& items) {
    // The registry and the items reach the root in one update, so no tab loses its dots.
    root_->setCatalogue(items, availableNow(permissions_, glass_), registryOf(items, platform_));
    catalogueLoaded_ = true;
}

void SettingsView::followRequestedPage() {
    if (const std::optional<int> page = fields_.navigationState->requestedPage()) root_->model().setCurrentPage(*page);
}

void SettingsView::markAllSettingsSeen() const {
    const QList<corvalle::SettingsSearchItem>& items = SettingsSearchCatalog::allItems();
    varomint::markAllSettingsSeen(items, badgeSlot_, platform_);
    root_->setCatalogue(items, availableNow(permissions_, glass_), registryOf(items, platform_));
}

}  // namespace varomint
