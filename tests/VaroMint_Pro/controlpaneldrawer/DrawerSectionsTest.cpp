// The drawer's profile card, app list, strip and power row, each built the way the drawer
// builds it.

#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/systemwidgets/controls/ActionIconButton.h"
#include "VaroMint_Pro/systemwidgets/drawer/DockProfilesSection.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerActionStrip.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerAppsSection.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerPowerRow.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerSymbolFrame.h"
#include "VaroMint_Pro/ui/CapsuleButton.h"
#include "tests/VaroMint_Pro/dockprofiles/ProfileStoreTestSupport.h"

#include <QAction>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using profiles_test::profile;
using varomint::DockItem;
using varomint::DockProfile;
using varomint::DockProfilesSection;
using varomint::DrawerAppsSection;
namespace K = varomint::SettingsKeys;

DockProfile linked(DockProfile p) {
    p.setLinkedAppBundleIds({QStringLiteral("com.apple.mail")});
    return p;
}

class DrawerSectionsTest : public profiles_test::ProfileStoreFixture {
protected:
    std::unique_ptr<DockProfilesSection> profilesSection(QList<DockProfile> profiles, bool appSense = false,
                                                         QMap<QString, QString> mapping = {}) {
        storeProfiles(profiles);
        defaults().set(K::displayProfileMapping(), mapping);
        manager = makeManager();
        return DockProfilesSection::make({.display = "D1",
                                          .onDismiss = [this] { ++dismissals; },
                                          .isExpanded = expanded,
                                          .enableAppSense = appSense,
                                          .displayProfileMapping = std::move(mapping)},
                                         *manager, defaults());
    }
    static QStringList ids(const QList<DockProfile>& profiles) {
        QStringList out;
        for (const DockProfile& p : profiles) out << p.id;
        return out;
    }

    std::unique_ptr<varomint::DockProfileManager> manager;
    std::shared_ptr<corvalle::ValueBinding<bool>> expanded = corvalle::localValue(true);
    int dismissals = 0;
};

TEST_F(DrawerSectionsTest, TheProfileCardListsTheOtherEnabledProfilesAndShowsNothingWithoutOne) {
    EXPECT_FALSE(profilesSection({profile("home", "Home"), profile("off", "Off", {}, false)}))
        << "one enabled profile: no section, no header";
    const auto section = profilesSection(
        {profile("home", "Home"), profile("off", "Off", {}, false), profile("work", "Work"), profile("play", "Play")},
        false, {{QStringLiteral("D1"), QStringLiteral("work")}});
    ASSERT_TRUE(section);
    EXPECT_EQ(section->currentProfile().id, QStringLiteral("work"));
    EXPECT_EQ(ids(section->listedProfiles()), (QStringList{"home", "play"}));
    ASSERT_EQ(section->rows().size(), 2);
    // A mapping to a disabled profile falls back to the active one.
    const auto fallback = profilesSection({profile("home", "Home"), profile("off", "Off", {}, false), profile("work", "Work")},
                                          false, {{QStringLiteral("D1"), QStringLiteral("off")}});
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->currentProfile().id, QStringLiteral("home"));
}

TEST_F(DrawerSectionsTest, TheLinkMarkNeedsAppSenseAndALinkedApp) {
    const struct {
        bool appSense;
        bool linkedApp;
        bool shown;
    } cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.appSense << c.linkedApp);
        const DockProfile p = c.linkedApp ? linked(profile("p", "P")) : profile("p", "P");
        EXPECT_EQ(DockProfilesSection::showsLinkMark(p, c.appSense), c.shown);
    }
    const auto section = profilesSection({profile("home", "Home"), linked(profile("work", "Work"))}, true);
    ASSERT_TRUE(section);
    auto* row = qobject_cast<varomint::DrawerActionRow*>(section->rows().front());
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->trailing()) << "the linked profile's row carries the mark";
}

TEST_F(DrawerSectionsTest, ChoosingAProfileMapsThisDisplayAloneFoldsTheCardAndKeepsTheDrawer) {
    const auto section = profilesSection({profile("home", "Home"), profile("work", "Work"), profile("play", "Play")}, false,
                                         {{QStringLiteral("D2"), QStringLiteral("play")}});
    ASSERT_TRUE(section);
    const QString active = manager->activeProfileId();
    section->selectProfile(section->listedProfiles().front());
    const QMap<QString, QString> mapping = defaults().get(K::displayProfileMapping());
    EXPECT_EQ(mapping.value(QStringLiteral("D1")), QStringLiteral("work"));
    EXPECT_EQ(mapping.value(QStringLiteral("D2")), QStringLiteral("play"));
    EXPECT_EQ(manager->activeProfileId(), active);
    EXPECT_FALSE(expanded->value());
    EXPECT_EQ(dismissals, 0);
}

TEST_F(DrawerSectionsTest, ACustomProfileIconShowsClippedAndItsMissingFileShowsTheSymbol) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString path = varomint::CustomIconManager::customIconsDirectory() + QStringLiteral("/work.png");
    QDir().mkpath(varomint::CustomIconManager::customIconsDirectory());
    ASSERT_TRUE(image.save(path));
    DockProfile work = profile("work", "Work");
    work.customIconPath = path;
    work.icon = QStringLiteral("briefcase");
    storeProfiles({work, profile("home", "Home")});
    const auto withImage = profilesSection({work, profile("home", "Home")});
    ASSERT_TRUE(withImage);
    auto frames = withImage->findChildren<varomint::DrawerSymbolFrame*>();
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_TRUE(frames.front()->showsImage());
    ASSERT_TRUE(QFile::remove(path));
    const auto withSymbol = profilesSection({work, profile("home", "Home")});
    ASSERT_TRUE(withSymbol);
    frames = withSymbol->findChildren<varomint::DrawerSymbolFrame*>();
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_FALSE(frames.front()->showsImage());
    EXPECT_EQ(frames.front()->symbolName(), QStringLiteral("briefcase"));
}

TEST_F(DrawerSectionsTest, UpToEightAppRowsShowAndMoreScrollAtTheSameHeight) {
    QList<DockItem> apps;
    for (int i = 0; i < 9; ++i)
        apps << DockItem(DockItem::App{QStringLiteral("app.%1").arg(i), QStringLiteral("App %1").arg(i), std::nullopt, std::nullopt});
    EXPECT_EQ(DrawerAppsSection::listHeight(8), 304);
    EXPECT_EQ(DrawerAppsSection::listHeight(9), 304);
    EXPECT_EQ(DrawerAppsSection::listHeight(2), 76);
    const auto eight = DrawerAppsSection::make({.drawerApps = apps.mid(0, 8)}, defaults());
    ASSERT_TRUE(eight);
    EXPECT_FALSE(eight->isScrolling());
    const auto nine = DrawerAppsSection::make({.drawerApps = apps}, defaults());
    ASSERT_TRUE(nine);
    EXPECT_TRUE(nine->isScrolling());
    EXPECT_EQ(nine->rows().size(), 9);
    EXPECT_FALSE(DrawerAppsSection::make({.profiles = {profile("a", "A")}}, defaults())) << "nothing to show";
}

TEST_F(DrawerSectionsTest, OnlyTheStoredChoiceOffersRemovalAndAClickClosesTheDrawer) {
    const DockItem mail = DockItem::App{QStringLiteral("com.apple.mail"), QStringLiteral("Mail"), std::nullopt, std::nullopt};
    int dismissed = 0;
    const auto fallback = DrawerAppsSection::make({.profiles = {profile("a", "A", {mail})}, .onDismiss = [&] { ++dismissed; }},
                                                  defaults());
    ASSERT_TRUE(fallback);
    EXPECT_FALSE(DrawerAppsSection::removeAction(fallback->rows().front()));
    const auto stored = DrawerAppsSection::make({.drawerApps = {mail, mail}}, defaults());
    ASSERT_TRUE(stored);
    defaults().set(K::drawerApps(), {mail, mail});
    QAction* remove = DrawerAppsSection::removeAction(stored->rows().front());
    ASSERT_TRUE(remove);
    remove->trigger();
    EXPECT_TRUE(defaults().get(K::drawerApps()).isEmpty());
    auto* row = qobject_cast<varomint::DrawerActionRow*>(fallback->rows().front());
    ASSERT_TRUE(row);
    row->options().action();
    EXPECT_EQ(dismissed, 1);
}

TEST_F(DrawerSectionsTest, TheStripShowsTheListedButtonsWithTheirLooksAndCountsTheTray) {
    EXPECT_EQ(varomint::DrawerActionStrip::cardCornerRadius(0), 8);
    EXPECT_EQ(varomint::DrawerActionStrip::cardCornerRadius(22), 18);
    const varomint::DrawerActionStrip empty({.buttons = {}});
    EXPECT_TRUE(empty.buttons().isEmpty());
    EXPECT_GT(empty.sizeHint().height(), 0) << "an empty card still shows";

    varomint::ActionButtonConfiguration config;
    config.buttons = {{.id = QStringLiteral("blank"), .action = varomint::ActionButtonAction::OpenSettings{}, .sfSymbol = {}},
                      {.id = QStringLiteral("none"), .action = varomint::ActionButtonAction::None{}, .sfSymbol = QStringLiteral("star")},
                      {.id = QStringLiteral("hidden"), .action = varomint::ActionButtonAction::QuitApp{},
                       .sfSymbol = QStringLiteral("xmark"), .showsInControlPanel = false},
                      {.id = QStringLiteral("tray"), .action = varomint::ActionButtonAction::FileTrayInfo{},
                       .sfSymbol = QStringLiteral("tray.full"), .iconScale = 1.5}};
    {  // the tray and the strip go before the storage
        varomint::FileTrayStorage storage(sim.platform());
        varomint::FileTrayPinnedFolderContentStore folderContents;
        varomint::FileTrayState tray(storage, folderContents, sim.platform());
        const varomint::DrawerActionStrip strip({.buttons = config.controlPanelButtons(), .fileTrayState = &tray});
        ASSERT_EQ(strip.buttons().size(), 2);
        EXPECT_EQ(strip.buttons()[0]->glyphName(), QStringLiteral("questionmark"));
        EXPECT_EQ(strip.buttons()[0]->options().size, 36);
        EXPECT_EQ(strip.buttons()[0]->cardCornerRadius(), 10);
        EXPECT_EQ(strip.buttons()[0]->options().infoCount, std::nullopt);
        EXPECT_EQ(strip.buttons()[1]->options().infoCount, 0);
        EXPECT_EQ(strip.buttons()[1]->options().iconScale, 1.5);
        // The count follows the tray while the strip shows.
        storage.addFile(
            varomint::FileItem(QUuid::createUuid(), QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")),
                               QDateTime::currentDateTime(), sim.platform()));
        EXPECT_EQ(strip.buttons()[1]->options().infoCount, 1);
    }
}

TEST_F(DrawerSectionsTest, ThePowerRowHoldsLockRestartAndPowerOffInOrder) {
    int dismissed = 0;
    const varomint::DrawerPowerRow row(sim.platform(), [&] { ++dismissed; });
    QStringList symbols;
    for (const varomint::CapsuleButton* b : row.buttons()) symbols << b->systemName();
    EXPECT_EQ(symbols, (QStringList{"lock.fill", "arrow.clockwise", "power"}));
    row.buttons().front()->click();
    EXPECT_EQ(dismissed, 1);
}

}  // namespace
