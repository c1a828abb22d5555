#include "VaroMint_Pro/dockprofiles/ProfileStoreTestSupport.h"

#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dock/view/controls/DockSettingsButton.h"
#include "VaroMint_Pro/dock/view/controls/SettingsPillContainer.h"
#include "VaroMint_Pro/dock/window/services/DockExpansionController.h"
#include "VaroMint_Pro/dock/window/services/DockScrollRouter.h"
#include "VaroMint_Pro/dock/window/services/scroll/PagedScrollOverlay.h"
#include "VaroMint_Pro/dock/window/services/scroll/PagedScrollState.h"

#include "Platform/exec/VirtualExecutor.h"

#include <QCoreApplication>
#include <QEnterEvent>

#include <gtest/gtest.h>

using namespace varomint;

namespace {

TEST(DockSettingsButtonTest, CompactShortensOnlyTheExtentAlongTheRow) {
    struct Case {
        DockPosition position;
        bool compact;
        double cardRadius;
        QSizeF glyph, button;
        double cardCorner;
    };
    const Case cases[] = {
        {DockPosition::bottom, true, 20, {15.36, 25.92}, {26.4, 48}, 13.2},
        {DockPosition::right, true, 20, {25.92, 15.36}, {48, 26.4}, 13.2},
        {DockPosition::left, false, 30, {25.92, 25.92}, {48, 48}, 24},
        {DockPosition::bottom, false, 8.64, {25.92, 25.92}, {48, 48}, 8.64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.position) << " compact " << c.compact);
        const auto g = DockSettingsButton::geometry(48, c.position, c.compact, c.cardRadius);
        EXPECT_NEAR(g.glyphFrame.width(), c.glyph.width(), 1e-9);
        EXPECT_NEAR(g.glyphFrame.height(), c.glyph.height(), 1e-9);
        EXPECT_NEAR(g.button.width(), c.button.width(), 1e-9);
        EXPECT_NEAR(g.button.height(), c.button.height(), 1e-9);
        EXPECT_NEAR(g.cardCornerRadius, c.cardCorner, 1e-9);
    }
}

TEST(SettingsPillContainerTest, TheChinBandLiesOnTheEdgeSideAndGoesWhileSuperExpanded) {
    const QSizeF pill(60, 80);
    EXPECT_EQ(SettingsPillContainer::contentRect(pill, DockPosition::bottom, 26, 10), QRectF(17, 0, 26, 70));
    EXPECT_EQ(SettingsPillContainer::contentRect({80, 60}, DockPosition::left, 26, 10), QRectF(10, 17, 70, 26));
    EXPECT_EQ(SettingsPillContainer::contentRect({80, 60}, DockPosition::right, 26, 10), QRectF(0, 17, 70, 26));

    platform::test::SimScope sim;
    DockExpansionController expansion;
    SettingsPillContainer container({.expansionController = &expansion, .showsBackground = true, .chin = 10}, nullptr);
    EXPECT_EQ(container.chinPadding(), 10);
    EXPECT_FALSE(container.showsCard());
    expansion.setState(DockExpansionState::superExpanded);
    EXPECT_EQ(container.chinPadding(), 0);
    EXPECT_TRUE(container.showsCard());
}

// The drawer as the button sees the shared panel.
struct FakePanel {
    std::optional<QString> displayed;
    std::optional<QRectF> anchor = QRectF(10, 10, 26, 48);
    bool screen = true;
    int shows = 0, hides = 0;
    std::function<void()> dismiss;

    DockProfileButton::Panel panel() {
        return {[this] { return displayed; }, [this] { return anchor; }, [this] { return screen; },
                [this](const QRectF&, std::function<void()> onDismiss) {
                    ++shows;
                    dismiss = std::move(onDismiss);
                },
                [this] { ++hides; }};
    }
};

class DockProfileButtonTest : public profiles_test::ProfileStoreFixture {
protected:
    DockProfileButtonTest() {
        storeProfiles({profiles_test::profile("work", "Work"), profiles_test::profile("play", "Play"),
                       profiles_test::profile("home", "Home")});
        manager = makeManager();
    }
    std::unique_ptr<DockProfileButton> button(FakePanel& panel, DockProfileButton::Fields fields = {}) {
        fields.iconId = "profileButton";
        return std::make_unique<DockProfileButton>(
            fields, DockProfileSelection(*manager, defaults(), "A", [this] { ++haptics; }), panel.panel());
    }
    std::unique_ptr<DockProfileManager> manager;
    int haptics = 0;
};

TEST_F(DockProfileButtonTest, AClickTogglesTheDrawerAndADismissalClosesIt) {
    FakePanel panel;
    auto b = button(panel);
    b->togglePanel();
    EXPECT_TRUE(b->isPanelOpen());
    EXPECT_EQ(panel.shows, 1);
    b->togglePanel();
    EXPECT_FALSE(b->isPanelOpen());
    EXPECT_EQ(panel.hides, 1);

    b->togglePanel();
    panel.dismiss();  // the panel went away by any means
    EXPECT_FALSE(b->isPanelOpen());

    // Already showing this button's drawer: only marked open again.
    panel.displayed = "profileButton";
    b->togglePanel();
    EXPECT_TRUE(b->isPanelOpen());
    EXPECT_EQ(panel.shows, 2);
}

TEST_F(DockProfileButtonTest, WithoutAnAnchorOrAPanelScreenTheDrawerStaysClosed) {
    FakePanel noAnchor;
    noAnchor.anchor.reset();
    auto a = button(noAnchor);
    a->togglePanel();
    EXPECT_FALSE(a->isPanelOpen());
    FakePanel noScreen;
    noScreen.screen = false;
    auto b = button(noScreen);
    b->togglePanel();
    EXPECT_FALSE(b->isPanelOpen());
    EXPECT_EQ(noAnchor.shows + noScreen.shows, 0);
}

TEST_F(DockProfileButtonTest, PagingWrapsAroundAndSettlesForThisDisplay) {
    FakePanel panel;
    auto b = button(panel, {.activeProfileId = "gone", .profileButtonMode = ProfileButtonMode::panel,
                            .showProfileButtonIndicator = true});
    EXPECT_EQ(b->activeIndex(), 0);
    EXPECT_FALSE(b->showsIndicator());  // the panel mode never shows it
    b->page(-1);
    EXPECT_EQ(b->selection().displayProfileIndex(), 2);
    EXPECT_EQ(defaults().get(SettingsKeys::displayProfileMapping()), (QMap<QString, QString>{{"A", "home"}}));
    b->page(1);
    EXPECT_EQ(b->selection().displayProfileIndex(), 0);
    EXPECT_EQ(haptics, 2);
    auto inlineButton = button(panel, {.profileButtonMode = ProfileButtonMode::inline_, .showProfileButtonIndicator = true});
    EXPECT_TRUE(inlineButton->showsIndicator());
}

TEST_F(DockProfileButtonTest, WhileThePointerIsOnItTheDocksScrollInputPagesItsProfiles) {
    using namespace std::chrono_literals;
    FakePanel panel;
    auto b = button(panel);
    DockScrollRouter router;
    b->setScrollRouter(&router);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(b.get(), &enter);
    EXPECT_EQ(router.overlayOwner, QStringLiteral("profileButtonScroll"));
    ScrollEvent down;
    down.scrollingDeltaY = -1;  // a wheel notch down over a bottom dock
    bool dockTookIt = false;
    EXPECT_TRUE(router.route(down, DockPosition::bottom, [&](const ScrollInput&) { dockTookIt = true; }));
    EXPECT_FALSE(dockTookIt);
    EXPECT_TRUE(b->pager().state().isActive());
    EXPECT_EQ(b->pager().state().currentIndex(), 1);
    sim.exec().advance(310ms);
    EXPECT_EQ(b->selection().displayProfileIndex(), 1) << "committed once the wheel was still";
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(b.get(), &leave);
    EXPECT_FALSE(router.overlayOwner);
}

}  // namespace
