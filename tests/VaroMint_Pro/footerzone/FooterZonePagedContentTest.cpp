#include "VaroMint_Pro/filetray/footer/FooterZonePagedContentView.h"

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"
#include "VaroMint_Pro/filetray/footer/ShelfPageIndicatorView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace varomint {
namespace {

namespace K = SettingsKeys;
using Page = FooterZonePageKind;

// The paged content of a bottom dock, icon size 48 and spacing 8, with pages that record what
// they were built with.
struct FooterZonePagedContentTest : ::testing::Test {
    platform::test::SimScope sim;
    Defaults& store = Defaults::standard();
    FooterZoneScrollController pages{store};
    QList<double> fileTrayLengths;  // at build and every update
    int runningAppsBuilt = 0;
    int runningAppsUpdates = 0;

    FooterZonePagedContentTest() { store.set(K::shelfPageConfiguration(), ShelfPageConfiguration::both); }

    std::unique_ptr<FooterZonePagedContentView> make(DockPosition position = DockPosition::bottom, bool shown = true) {
        pages.refreshPages();
        FooterZoneInputs inputs{.pageController = &pages,
                                .appearance = {.iconSize = 48, .adornmentTextSize = 0, .dockPosition = position},
                                .spacing = 8};
        FooterZonePages builders{
            .runningApps = [this](const FooterZoneInputs&, DockHoverStatusState&, const QString&, QWidget* parent) {
                ++runningAppsBuilt;
                return new QWidget(parent);
            },
            .fileTray = [this](const FooterZoneInputs&, double length, QWidget* parent) {
                fileTrayLengths.append(length);
                return new QWidget(parent);
            },
            .updateFileTray = [this](QWidget*, const FooterZoneInputs&, double length) { fileTrayLengths.append(length); },
            .updateRunningApps = [this](QWidget*, const FooterZoneInputs&, DockHoverStatusState&, const QString&) {
                ++runningAppsUpdates;
            }};
        auto view = std::make_unique<FooterZonePagedContentView>(inputs, builders, store, sim.platform());
        if (shown) view->show();  // a hidden widget hears of its size only when shown
        return view;
    }
};

TEST_F(FooterZonePagedContentTest, NothingIsBuiltBeforeTheFirstMeasurement) {
    auto view = make(DockPosition::bottom, false);
    view->resize(500, 81);
    EXPECT_FALSE(view->pageView());
    EXPECT_FALSE(view->indicator());
    EXPECT_TRUE(fileTrayLengths.isEmpty());
    view->show();
    EXPECT_EQ(view->measuredLength(), 500);
    EXPECT_TRUE(view->pageView());
}

TEST_F(FooterZonePagedContentTest, TwoPagesPutTheCompactIndicatorBeforeThePageAndShortenTheTray) {
    auto view = make();
    view->resize(500, 81);
    ASSERT_TRUE(view->indicator());
    EXPECT_TRUE(view->indicator()->fields().compact);
    EXPECT_FALSE(view->showsPageDots());
    ASSERT_FALSE(fileTrayLengths.isEmpty());
    EXPECT_NEAR(fileTrayLengths.back(), 500 - 34.4, 1e-9);
    // The slot is 0.55 of the icon size, in line with the sections' content above their label band.
    const QRect slot = view->indicator()->geometry();
    EXPECT_NEAR(slot.width(), 26.4, 1);
    EXPECT_EQ(slot.height(), 56);
    EXPECT_EQ(slot.top(), 0);
    EXPECT_NEAR(view->pageView()->geometry().left(), 34.4, 1);
    EXPECT_NEAR(view->pageView()->geometry().right(), 500, 1);
    EXPECT_EQ(view->shownPage(), Page::fileTray);
}

TEST_F(FooterZonePagedContentTest, OnTopDocksTheLabelBandComesFirstAndOnSideDocksTheIndicatorIsUnframed) {
    auto top = make(DockPosition::top);
    top->resize(500, 81);
    ASSERT_TRUE(top->indicator());
    EXPECT_EQ(top->indicator()->geometry().top(), 25);
    auto left = make(DockPosition::left);
    left->resize(56, 400);
    ASSERT_TRUE(left->indicator());
    EXPECT_EQ(left->indicator()->geometry().top(), 0);
    // The indicator keeps to the slot the page's length leaves it: 0.55 × 48, then the gap.
    EXPECT_EQ(left->indicator()->geometry().height(), 27);
    EXPECT_EQ(left->pageView()->geometry().top(), 34);
    EXPECT_EQ(left->pageView()->geometry().bottom(), 399);
    EXPECT_NEAR(fileTrayLengths.back(), 400 - 34.4, 1e-9);
    EXPECT_EQ(left->pageView()->geometry().width(), 56);
}

TEST_F(FooterZonePagedContentTest, OnePageHasNoIndicatorAndTheWholeLength) {
    store.set(K::shelfPageConfiguration(), ShelfPageConfiguration::fileTrayOnly);
    auto view = make();
    view->resize(500, 81);
    EXPECT_FALSE(view->indicator());
    EXPECT_EQ(fileTrayLengths.back(), 500);
    EXPECT_EQ(view->pageView()->geometry(), QRect(0, 0, 500, 81));
}

TEST_F(FooterZonePagedContentTest, InlineDotsWidenTheSlotByFourPoints) {
    store.set(K::profileButtonMode(), ProfileButtonMode::inline_);
    store.set(K::showShelfPageIndicator(), true);
    auto view = make();
    view->resize(500, 81);
    EXPECT_TRUE(view->showsPageDots());
    EXPECT_NEAR(fileTrayLengths.back(), 500 - 38.4, 1e-9);
    EXPECT_FALSE(view->indicator()->fields().showsPanel);
}

TEST_F(FooterZonePagedContentTest, APageChangeReplacesThePageAndScalesAndFadesTheNewOneIn) {
    auto view = make();
    view->resize(500, 81);
    const QPointer<QWidget> tray = view->pageView();
    pages.goToPage(1);
    EXPECT_EQ(view->shownPage(), Page::runningApps);
    EXPECT_EQ(runningAppsBuilt, 1);
    EXPECT_FALSE(tray) << "the page that leaves goes with its state";
    EXPECT_LT(view->pageTransition(), 1);
    const QRect entering = view->pageView()->geometry();
    EXPECT_LT(entering.width(), 500 - 34);
    EXPECT_EQ(entering.top(), 0) << "a bottom dock's page grows from its top";
    EXPECT_TRUE(view->pageView()->graphicsEffect());
    sim.exec().advance(1s);
    EXPECT_EQ(view->pageTransition(), 1);
    EXPECT_FALSE(view->pageView()->graphicsEffect());
    EXPECT_NEAR(view->pageView()->geometry().width(), 500 - 34.4, 1.5);
    // Back: the tray page is built anew for the length it now has.
    pages.advancePage();
    EXPECT_EQ(view->shownPage(), Page::fileTray);
    EXPECT_NEAR(fileTrayLengths.back(), 500 - 34.4, 1e-9);
}

TEST_F(FooterZonePagedContentTest, APageChangeMadeAtOnceEntersAtOnceUnlessItRunsInsideAnAnimation) {
    auto view = make();
    view->resize(500, 81);
    pages.setActiveIndex(1);
    EXPECT_EQ(view->shownPage(), Page::runningApps);
    EXPECT_EQ(view->pageTransition(), 1);
    view->withPageAnimation(SpringCurve(0.2, 1), [this] { pages.setActiveIndex(0); });
    EXPECT_EQ(view->shownPage(), Page::fileTray);
    EXPECT_LT(view->pageTransition(), 1);
    sim.exec().advance(1s);
    EXPECT_EQ(view->pageTransition(), 1);
    pages.setActiveIndex(1);
    EXPECT_EQ(view->pageTransition(), 1) << "the animation was only for the change it wrapped";
}

TEST_F(FooterZonePagedContentTest, ALengthChangeUpdatesTheTrayPageInPlace) {
    auto view = make();
    view->resize(500, 81);
    QWidget* tray = view->pageView();
    view->resize(600, 81);
    EXPECT_EQ(view->pageView(), tray);
    EXPECT_NEAR(fileTrayLengths.back(), 600 - 34.4, 1e-9);
}

TEST_F(FooterZonePagedContentTest, NewInputsReachTheShownPageInPlaceOnlyWhenTheyDiffer) {
    auto view = make();
    view->resize(500, 81);
    pages.goToPage(1);
    const QPointer<QWidget> apps = view->pageView();
    FooterZoneInputs same = view->inputs();
    view->setInputs(same);
    EXPECT_EQ(runningAppsUpdates, 0);
    FooterZoneInputs next = view->inputs();
    next.dockConfig.pinnedItems.append(DockItem(DockItem::App{QStringLiteral("com.example.mail"), QStringLiteral("Mail")}));
    view->setInputs(next);
    EXPECT_EQ(runningAppsUpdates, 1);
    EXPECT_EQ(view->pageView(), apps.data()) << "the page keeps its state";
    pages.goToPage(0);
    const qsizetype before = fileTrayLengths.size();
    next.spacing = 12;
    view->setInputs(next);
    EXPECT_GT(fileTrayLengths.size(), before);
    EXPECT_NEAR(fileTrayLengths.back(), 500 - (26.4 + 12), 1e-9) << "the tray follows the new gap";
}

TEST_F(FooterZonePagedContentTest, AnUnknownStoredSymbolShowsTheDefault) {
    store.set(K::fileTrayShelfSymbol(), QStringLiteral("no.such.symbol.anywhere"));
    auto view = make();
    view->resize(500, 81);
    EXPECT_EQ(view->fileTraySymbol(), QStringLiteral("tray.and.arrow.down"));
    EXPECT_EQ(view->indicator()->fields().items.at(0).icon, QStringLiteral("tray.and.arrow.down"));
}

}  // namespace
}  // namespace varomint
