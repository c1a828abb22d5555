#include "DockProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusLabel.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneExpansionView.h"
#include "VaroMint_Pro/filetray/footer/FooterZonePagedContentView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneRunningAppsView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneScrollableStrip.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSection.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneSectionLabel.h"
#include "VaroMint_Pro/filetray/footer/VerticalMarqueeLabel.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimLocalizer.h"
#include "support/PointerEvents.h"

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// The program on the desk with the footer zone showing only its open apps page, opened by
// wheel notches over the dock as a user opens it.
class OpenAppsPageProgramTest : public DockProgramTest {
protected:
    OpenAppsPageProgramTest() {
        set(K::shelfPageConfiguration(), varomint::ShelfPageConfiguration::openAppsOnly);
        set(K::showWindowlessRunningApps(), false);
        set(K::runningAppSortOrder(), varomint::RunningAppSortOrder::alphabetical);
    }

    varomint::DockContainerView& dock() { return *container(mainKey()); }
    varomint::DockRootView* root() { return dock().findChild<varomint::DockRootView*>(); }
    varomint::FooterZoneSection* section() {
        varomint::FooterZonePagedContentView* paged = root()->footerZone()->pagedContent();
        return paged ? qobject_cast<varomint::FooterZoneSection*>(paged->pageView()) : nullptr;
    }
    varomint::FooterZoneRunningAppsView* page() {
        return section() ? qobject_cast<varomint::FooterZoneRunningAppsView*>(section()->content()) : nullptr;
    }
    void wheelOpen() {
        QWidget* row = static_cast<QWidget*>(root()->row());
        const QPointF at = root()->mapTo(dock().window(), QPointF(row->geometry().center()));
        for (int i = 0; i < 4; ++i) {
            pointer::wheelInWindow(*dock().window(), at, QPoint(0, 120));
        }
        sim.exec().advance(1s);
        settle();
    }
    QStringList shownNames() {
        QStringList names;
        for (const auto& app : page()->visibleApps()) names.append(app.state.name);
        return names;
    }
};

TEST_F(OpenAppsPageProgramTest, TheSecondTierListsTheRunningAppsAsFooterTilesAndNamesTheOneUnderThePointer) {
    launch();
    ASSERT_TRUE(root());
    wheelOpen();
    ASSERT_TRUE(page());
    EXPECT_EQ(section()->title(), QStringLiteral("Open Apps"));
    EXPECT_EQ(shownNames(), (QStringList{"Mail", "Safari", "Terminal"}));

    // One dock tile each, scoped to the footer, lying inside the open zone.
    QWidget* window = dock().window();
    const QRect zone(root()->footerZone()->mapTo(window, QPoint(0, 0)), root()->footerZone()->size());
    const auto tiles = page()->strip().tiles();
    ASSERT_EQ(tiles.size(), 3);
    for (const auto& tile : tiles) {
        auto* app = qobject_cast<varomint::AppStateIconView*>(tile.data());
        ASSERT_TRUE(app);
        EXPECT_TRUE(app->iconId().startsWith(QStringLiteral("footer-running-")));
        EXPECT_TRUE(zone.contains(QRect(app->mapTo(window, QPoint(0, 0)), app->size())));
    }
    varomint::test::keepPicture(*window, QStringLiteral("footer-open-apps-program"));

    // The pointer on the second tile (as the window system reports entering it) names it beside
    // the section's title.
    pointer::enter(*tiles[1], QPointF(10, 10));
    sim.exec().advance(100ms);
    settle();
    ASSERT_TRUE(section()->horizontalLabel());
    const auto content = section()->horizontalLabel()->statusLabel().content();
    EXPECT_EQ(content.title, QStringLiteral("Open Apps"));
    EXPECT_EQ(content.value, QStringLiteral("Safari"));
    EXPECT_TRUE(content.isActive);

    // Leaving the tile takes the name away after its short grace.
    pointer::leave(*tiles[1]);
    sim.exec().advance(500ms);
    settle();
    EXPECT_FALSE(section()->horizontalLabel()->statusLabel().content().value);
}

TEST_F(OpenAppsPageProgramTest, OnALeftDockTheTilesRunDownTheZoneUnderTheirLabel) {
    set(K::dockPosition(), varomint::DockPosition::left);
    launch();
    ASSERT_TRUE(root());
    wheelOpen();
    ASSERT_TRUE(page());
    ASSERT_TRUE(section()->verticalLabel());
    QWidget* window = dock().window();
    const auto tiles = page()->strip().tiles();
    ASSERT_EQ(tiles.size(), 3);
    const QPoint first = tiles[0]->mapTo(window, QPoint(0, 0));
    const QPoint second = tiles[1]->mapTo(window, QPoint(0, 0));
    EXPECT_EQ(second.x(), first.x());
    EXPECT_EQ(second.y() - first.y(), 48 + 2);
    EXPECT_LT(section()->verticalLabel()->mapTo(window, QPoint(0, 0)).y(), first.y());
    varomint::test::keepPicture(*window, QStringLiteral("footer-open-apps-left-program"));
}

TEST_F(OpenAppsPageProgramTest, TheSectionTitleIsTheTranslationOfItsLabel) {
    sim.localizer().setTranslation(QStringLiteral("Open Apps"), QStringLiteral("Apps ouvertes"),
                                   QStringLiteral("Footer zone section label"));
    launch();
    wheelOpen();
    ASSERT_TRUE(section());
    EXPECT_EQ(section()->title(), QStringLiteral("Apps ouvertes"));
}

TEST_F(OpenAppsPageProgramTest, AHiddenAppLeavesThePageAtTheNextChangeOfTheRunningApps) {
    launch();
    wheelOpen();
    ASSERT_TRUE(page());
    set(K::hiddenRunningApps(), QSet<QString>{QStringLiteral("com.apple.Safari")});
    EXPECT_EQ(shownNames(), (QStringList{"Mail", "Safari", "Terminal"})) << "read at the next reload";

    ASSERT_TRUE(sim.desktop().terminateApplication(610));  // Terminal
    sim.exec().advance(3s);
    settle();
    EXPECT_EQ(shownNames(), (QStringList{"Mail"}));
    EXPECT_EQ(page()->strip().tiles().size(), 1);
}

}  // namespace

