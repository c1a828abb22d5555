#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneExpansionView.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FooterZoneScrollController.h"
#include "VaroMint_Pro/filetray/footer/FooterZonePagedContentView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QPointer>
#include <QUuid>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace varomint {
namespace {

// The zone of a bottom dock 400 long, icon size 48 and seam 5, laid out as the dock view does:
// at the size it asks for.
struct FooterZoneExpansionViewTest : ::testing::Test {
    platform::test::SimScope sim;
    Defaults& store = Defaults::standard();
    DockExpansionController controller{nullptr, [](HapticIntensity) {}, [] { return true; }};
    FileTrayStorage storage{sim.platform()};
    FileTrayPinnedFolderContentStore folderContents;
    FileTrayState tray{storage, folderContents, sim.platform()};
    FooterZoneScrollController pages{store};
    std::unique_ptr<FooterZoneExpansionView> view;

    FooterZoneExpansionViewTest() {
        FooterZoneInputs inputs{.expansionController = &controller,
                                .fileTrayState = &tray,
                                .pageController = &pages,
                                .appearance = {.iconSize = 48,
                                               .adornmentTextSize = 0,
                                               .dockPosition = DockPosition::bottom},
                                .spacing = 8,
                                .seamPadding = 5};
        view = std::make_unique<FooterZoneExpansionView>(inputs, FooterZonePages{}, store, sim.platform());
        QObject::connect(view.get(), &FooterZoneExpansionView::extentChanged, [this] { place(); });
        view->show();
        view->appear();
        place();
    }
    void place() { view->resize(view->sizeThatFits(400).toSize().expandedTo({400, 0})); }
};

TEST_F(FooterZoneExpansionViewTest, TheZoneGrowsFromTheScreenEdgeWithItsContentPinnedThereAndClippedToTheBand) {
    EXPECT_EQ(view->sizeThatFits(400), QSizeF(0, 0));
    EXPECT_FALSE(view->pagedContent());
    controller.expand();
    ASSERT_TRUE(view->pagedContent()) << "the content is in place, shut, before the reveal";
    EXPECT_EQ(view->sizeThatFits(400), QSizeF(400, 0));
    sim.exec().runUntilIdle();
    sim.exec().advance(50ms);
    const double p = view->expansion().revealProgress();
    ASSERT_GT(p, 0);
    ASSERT_LT(p, 1);
    EXPECT_NEAR(view->sizeThatFits(400).height(), p * (81 + 5), 1e-9);
    // The band below the seam shows the bottom of the content, which keeps its full height.
    const QRect clip = view->revealClip()->geometry();
    EXPECT_NEAR(clip.top(), p * 5, 1);
    EXPECT_NEAR(clip.height(), p * 81, 1.5);
    EXPECT_EQ(view->trayLayout()->height(), 81);
    EXPECT_NEAR(view->trayLayout()->geometry().bottom() + 1, clip.height(), 1);
    sim.exec().advance(1s);
    EXPECT_EQ(view->sizeThatFits(400), QSizeF(400, 86));
    EXPECT_EQ(view->revealClip()->geometry(), view->rect()) << "fully open, nothing is cut";
    EXPECT_EQ(view->trayLayout()->geometry(), QRect(0, 5, 400, 81));
    EXPECT_EQ(view->pagedContent()->size(), QSize(400, 81));
}

TEST_F(FooterZoneExpansionViewTest, ClosingClearsTheTraySelectionAndTakesTheContentAwayAtTheEnd) {
    controller.expand();
    sim.exec().advance(1s);
    tray.toggleSelection(QUuid::createUuid());
    const QPointer<FooterZonePagedContentView> content = view->pagedContent();
    controller.collapse();
    EXPECT_TRUE(tray.selectedFileIds().isEmpty());
    EXPECT_TRUE(content) << "still there while it closes";
    sim.exec().advance(1s);
    EXPECT_FALSE(content);
    EXPECT_FALSE(view->revealClip());
    EXPECT_EQ(view->sizeThatFits(400), QSizeF(0, 0));
}

TEST_F(FooterZoneExpansionViewTest, OpeningRefreshesThePagesAndAFocusRequestLandsOnTheTray) {
    store.set(SettingsKeys::footerZoneLastOpenedPage(), FooterZonePageKind::runningApps);
    controller.expand();
    EXPECT_EQ(pages.pages().size(), 2);
    EXPECT_EQ(pages.activePage(), FooterZonePageKind::runningApps);
    controller.collapse();
    sim.exec().advance(1s);
    controller.expand(true);
    EXPECT_EQ(pages.activePage(), FooterZonePageKind::fileTray);
    EXPECT_EQ(store.get(SettingsKeys::footerZoneLastOpenedPage()), FooterZonePageKind::fileTray);
}

}  // namespace
}  // namespace varomint
