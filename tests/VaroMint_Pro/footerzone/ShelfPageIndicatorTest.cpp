#include "VaroMint_Pro/filetray/footer/ShelfPageIndicatorView.h"

#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollOverlay.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollEvent.h"
#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace varomint {
namespace {

namespace K = SettingsKeys;
using Page = FooterZonePageKind;

// The indicator over a page controller offering both pages.
struct ShelfPageIndicatorTest : ::testing::Test {
    platform::test::SimScope sim;
    Defaults& store = Defaults::standard();
    DockScrollRouter router;
    FooterZoneScrollController pages{store};

    ShelfPageIndicatorTest() {
        store.set(K::shelfPageConfiguration(), ShelfPageConfiguration::both);
        pages.refreshPages();
    }
    std::unique_ptr<ShelfPageIndicatorView> make(bool showsPanel = false) {
        return std::make_unique<ShelfPageIndicatorView>(
            pages, ShelfPageIndicatorView::Fields{.scrollRouter = &router, .showsPanel = showsPanel,
                                                  .openAppsSymbol = QStringLiteral("app.dashed")});
    }
    void wheel(double y) {
        ScrollEvent e;
        e.scrollingDeltaY = y;
        router.route(e, DockPosition::bottom, [](const ScrollInput&) {});
    }
};

TEST_F(ShelfPageIndicatorTest, EachPageBecomesAnItemInThePagesOrder) {
    const QList<PagedDockControlItem> items =
        ShelfPageIndicatorView::pageItems({Page::fileTray, Page::runningApps}, QStringLiteral("tray"), QStringLiteral("apps"));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], (PagedDockControlItem{QStringLiteral("fileTray"), QStringLiteral("tray"), QStringLiteral("File Tray"), {}}));
    EXPECT_EQ(items[1], (PagedDockControlItem{QStringLiteral("runningApps"), QStringLiteral("apps"), QStringLiteral("Open Apps"), {}}));
    EXPECT_EQ(ShelfPageIndicatorView::pageItems({Page::runningApps}, {}, QStringLiteral("apps")).front().id,
              QStringLiteral("runningApps"));
    EXPECT_TRUE(ShelfPageIndicatorView::pageItems({}, {}, {}).isEmpty());
}

TEST_F(ShelfPageIndicatorTest, PageNamesAreLookedUpAsShelfPageNames) {
    sim.localizer().setTranslation(QStringLiteral("File Tray"), QStringLiteral("Ablage"), QStringLiteral("Shelf page name"));
    sim.localizer().setTranslation(QStringLiteral("Open Apps"), QStringLiteral("Elsewhere"), QStringLiteral("Widget name"));
    const QList<PagedDockControlItem> items =
        ShelfPageIndicatorView::pageItems({Page::fileTray, Page::runningApps}, QStringLiteral("tray"), QStringLiteral("apps"));
    EXPECT_EQ(items[0].name, QStringLiteral("Ablage"));
    EXPECT_EQ(items[1].name, QStringLiteral("Open Apps"));
}

TEST_F(ShelfPageIndicatorTest, TheTileShowsTheActivePageAndFollowsChangesMadeElsewhere) {
    auto indicator = make();
    EXPECT_EQ(indicator->fields().iconId, QStringLiteral("shelfPageIndicator"));
    EXPECT_EQ(indicator->fields().items.size(), 2);
    EXPECT_EQ(indicator->liveIndex(), 0);
    pages.goToPage(1);
    EXPECT_EQ(indicator->liveIndex(), 1);
    EXPECT_EQ(indicator->iconInputs().items.at(indicator->liveIndex()).icon, QStringLiteral("app.dashed"));
    // A configuration with one page leaves the tile one item.
    store.set(K::shelfPageConfiguration(), ShelfPageConfiguration::fileTrayOnly);
    pages.refreshPages();
    EXPECT_EQ(indicator->fields().items.size(), 1);
}

TEST_F(ShelfPageIndicatorTest, AClickAdvancesAndWrapsFromTheLastPageToTheFirst) {
    auto indicator = make();
    indicator->press();
    indicator->release();
    EXPECT_EQ(pages.activeIndex(), 1);
    EXPECT_EQ(store.get(K::footerZoneLastOpenedPage()), Page::runningApps);
    indicator->press();
    indicator->release();
    EXPECT_EQ(pages.activeIndex(), 0);
    EXPECT_EQ(store.get(K::footerZoneLastOpenedPage()), Page::fileTray);
}

TEST_F(ShelfPageIndicatorTest, ScrollingOverItClaimsTheFooterScrollAndSwitchesThePageAsItPreviews) {
    auto indicator = make();
    EXPECT_TRUE(indicator->pagerState().wrapsAround);
    indicator->activateHover();
    ASSERT_TRUE(indicator->pager().isRegistered());
    wheel(1);
    EXPECT_EQ(pages.activeIndex(), 1) << "a preview already shows the page";
    sim.exec().advance(400ms);
    wheel(1);
    EXPECT_EQ(pages.activeIndex(), 0) << "past the last page it wraps";
    sim.exec().advance(3s);
    EXPECT_EQ(pages.activeIndex(), 0);
    EXPECT_FALSE(router.releaseOverlay(QStringLiteral("profileButtonScroll")));
    EXPECT_TRUE(router.releaseOverlay(QStringLiteral("footerZoneScroll")));
    indicator->deactivateHover();
}

TEST_F(ShelfPageIndicatorTest, InPanelModeThePickerListsThePages) {
    auto indicator = make(true);
    EXPECT_TRUE(indicator->fields().showsPanel);
    EXPECT_FALSE(indicator->drawsIndicator());
    EXPECT_EQ(indicator->pickerId(), QStringLiteral("shelfPageIndicator-pagedPicker"));
    EXPECT_TRUE(indicator->makePickerContent());
}

}  // namespace
}  // namespace varomint
