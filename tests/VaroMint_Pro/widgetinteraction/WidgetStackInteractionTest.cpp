#include "fixtures/widgets/FakeWidgetProvider.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/icons/DockHoverStatusState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackInteraction.h"
#include "VaroMint_Pro/widgets/stack/WidgetVolumeScroll.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace widgetinteraction_test {

using varomint::test::FakeWidgetProvider;
namespace {

using namespace std::chrono_literals;
using varomint::ScrollInput;
using varomint::ScrollPhase;
using varomint::WidgetInstance;
using varomint::WidgetStackInteraction;
using varomint::WidgetStackSettings;

class FakeVolume : public varomint::WidgetVolumeScroll {
public:
    bool handleScroll(bool fluid, double delta) override {
        steps.append({fluid, delta});
        return changes;
    }
    void endScrollInteraction() override { ++ends; }
    QList<std::pair<bool, double>> steps;
    bool changes = true;
    int ends = 0;
};

ScrollInput wheel(double delta) {
    ScrollInput input;
    input.device = ScrollInput::Device::wheel;
    input.delta = delta;
    return input;
}

ScrollInput fluid(double delta, ScrollPhase phase) {
    ScrollInput input;
    input.device = ScrollInput::Device::fluidGesture;
    input.delta = delta;
    input.phase = phase;
    return input;
}

WidgetInstance widget(const QString& typeId) { return WidgetInstance{.id = typeId + QStringLiteral("-1"), .typeId = typeId}; }

// One stack tile over fakes of its panel and click services, a real router and hover state.
class WidgetStackInteractionTest : public ::testing::Test {
protected:
    WidgetStackInteractionTest() {
        settings.longPressDelay = 0.3;
        settings.hoverActivateDelay = 0.3;
        settings.controlPanelHoverToActivate = true;
    }

    WidgetStackInteraction& make(QList<WidgetInstance> shown, const QString& stackId = QStringLiteral("s1")) {
        instances = std::move(shown);
        WidgetStackInteraction::Tile tile{
            .stackId = stackId,
            .displayableInstances = [this] { return instances; },
            .activeIndex = [this] { return activeIndex; },
            .setActiveIndex =
                [this](int index) {
                    activeIndex = index;
                    pagedTo.append(index);
                },
            .tooltipText = [this] { return tooltip; },
            .isBeingDragged = [this] { return dragging; },
            .settings = [this] { return settings; },
        };
        WidgetStackInteraction::Services services{
            .scrollRouter = &router,
            .hoverState = &hover,
            .hoverStatusState = &status,
            .hoverIntentCoordinator = intent,
            .magnificationCoordinator = magnification,
            .volume = volume,
            .marketplace = &marketplace,
            .hasPanel = [this](const QString& typeId) { return withPanel.contains(typeId); },
            .openPanel =
                [this] {
                    ++panelOpens;
                    tilePanelShown = anyPanelShown = true;
                },
            .isTilePanelShown = [this] { return tilePanelShown; },
            .isAnyPanelShown = [this] { return anyPanelShown; },
            .hidePanel =
                [this] {
                    ++hides;
                    tilePanelShown = anyPanelShown = false;
                },
            .performClick = [this](const QString& typeId, const std::optional<WidgetInstance>&) { clicked.append(typeId); },
        };
        interactions.push_back(std::make_unique<WidgetStackInteraction>(std::move(tile), std::move(services)));
        return *interactions.back();
    }

    // Hands a scroll to whoever claimed the router, as the dock window does.
    bool scroll(const ScrollInput& input) {
        if (router.overlayHandler) {
            router.overlayHandler(input);
            return true;
        }
        return router.selectiveOverlayHandler && router.selectiveOverlayHandler(input);
    }

    platform::test::SimScope sim;
    varomint::WidgetMarketplace marketplace{varomint::Defaults::standard()};
    QList<WidgetInstance> instances;
    int activeIndex = 0;
    QList<int> pagedTo;
    QString tooltip = QStringLiteral("Clock");
    bool dragging = false;
    WidgetStackSettings settings;
    QSet<QString> withPanel{"clock", "weather", "trash", "controlPanelActions", "nowPlaying"};
    int panelOpens = 0;
    int hides = 0;
    bool tilePanelShown = false;
    bool anyPanelShown = false;
    QStringList clicked;
    std::shared_ptr<FakeVolume> volume = std::make_shared<FakeVolume>();
    varomint::DockScrollRouter router;
    varomint::DockIconHoverState hover;
    varomint::DockHoverStatusState status;
    varomint::MagnificationCoordinator* intent = nullptr;
    varomint::MagnificationCoordinator* magnification = nullptr;
    std::vector<std::unique_ptr<WidgetStackInteraction>> interactions;
};

TEST_F(WidgetStackInteractionTest, TheTileIdsNameTheStack) {
    WidgetStackInteraction& tile = make({widget("clock")}, QStringLiteral("abc"));
    EXPECT_EQ(tile.tileID(), QStringLiteral("widgetStack-abc"));
    EXPECT_EQ(tile.scrollOwnerID(), QStringLiteral("widgetStackScroll-abc"));
}

TEST_F(WidgetStackInteractionTest, TheActiveWidgetIsTheShownOneAtTheClampedIndex) {
    struct Case {
        int index;
        QString expected;
    };
    for (const Case& c : {Case{-3, "clock"}, Case{1, "weather"}, Case{9, "battery"}}) {
        WidgetStackInteraction& tile = make({widget("clock"), widget("weather"), widget("battery")});
        activeIndex = c.index;
        ASSERT_TRUE(tile.activeInstance()) << c.index;
        EXPECT_EQ(tile.activeInstance()->typeId, c.expected) << c.index;
    }
    EXPECT_EQ(make({}).activeInstance(), std::nullopt);
}

TEST_F(WidgetStackInteractionTest, HoverCategoriesSeparateTheTrashFromOtherWidgets) {
    EXPECT_EQ(WidgetStackInteraction::hoverCategory(QStringLiteral("trash")), QStringLiteral("trash"));
    EXPECT_EQ(WidgetStackInteraction::hoverCategory(QStringLiteral("weather")), QStringLiteral("widgets"));
    EXPECT_EQ(WidgetStackInteraction::hoverCategory(std::nullopt), QStringLiteral("widgets"));
}

// ---- Press, click and right click

TEST_F(WidgetStackInteractionTest, ALongPressOpensThePanelOnlyOfAWidgetWithOneOnATileNotBeingDragged) {
    struct Case {
        const char* name;
        QString typeId;
        bool dragging;
        int opens;
    };
    const QList<Case> cases{
        {"weather", "weather", false, 1},
        {"battery has no panel", "battery", false, 0},
        {"dragged weather", "weather", true, 0},
    };
    for (const Case& c : cases) {
        panelOpens = 0;
        dragging = c.dragging;
        WidgetStackInteraction& tile = make({widget(c.typeId)});
        tile.handlePressing(true);
        EXPECT_TRUE(tile.isPressed()) << c.name;
        tile.handleLongPress();
        EXPECT_EQ(panelOpens, c.opens) << c.name;
        EXPECT_EQ(tile.didLongPress(), c.opens == 1) << c.name;
    }
}

TEST_F(WidgetStackInteractionTest, TheTapOfTheReleaseEndingALongPressIsIgnoredAndTheNextTapClicks) {
    WidgetStackInteraction& tile = make({widget("weather")});
    tile.handlePressing(true);
    tile.handleLongPress();
    tile.handlePressing(false);
    EXPECT_FALSE(tile.isPressed());
    tile.handleTap();
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(panelOpens, 1);

    sim.exec().runUntilIdle();
    EXPECT_FALSE(tile.didLongPress());
    tile.handleTap();
    EXPECT_EQ(clicked, QStringList{"weather"});
}

TEST_F(WidgetStackInteractionTest, ClicksRunTheActiveWidgetsActionUnlessTheTileIsDraggedOrEmpty) {
    struct Case {
        const char* name;
        QList<WidgetInstance> shown;
        int index;
        bool dragging;
        QStringList clicked;
    };
    const QList<Case> cases{
        {"clock", {widget("clock")}, 0, false, {"clock"}},
        {"the second page", {widget("clock"), widget("battery")}, 1, false, {"battery"}},
        {"trash without its menu", {widget("trash")}, 0, false, {"trash"}},
        {"a dragged tile", {widget("clock")}, 0, true, {}},
        {"no widget", {}, 0, false, {}},
    };
    for (const Case& c : cases) {
        clicked.clear();
        dragging = c.dragging;
        activeIndex = c.index;
        make(c.shown).handleTap();
        EXPECT_EQ(clicked, c.clicked) << c.name;
    }
}

TEST_F(WidgetStackInteractionTest, WithTheTrashMenuOnClicksOnTheTrashToggleItsPanel) {
    settings.trashClickShowsMenu = true;
    WidgetStackInteraction& tile = make({widget("trash")});
    tile.handleTap();
    EXPECT_EQ(panelOpens, 1);
    EXPECT_TRUE(tilePanelShown);
    tile.handleTap();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(tilePanelShown);
    EXPECT_TRUE(clicked.isEmpty());
}

TEST_F(WidgetStackInteractionTest, RightClicksToggleAPanelAndDoNothingWithoutOne) {
    make({widget("battery")}).handleRightClick();
    EXPECT_EQ(panelOpens + hides, 0);

    WidgetStackInteraction& clock = make({widget("clock")});
    clock.handleRightClick();
    EXPECT_EQ(panelOpens, 1);
    clock.handleRightClick();
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(clicked.isEmpty());
}

// ---- Hover

TEST_F(WidgetStackInteractionTest, HoverShowsTheTileInTheStatusRowAndAShortReturnKeepsItActive) {
    WidgetStackInteraction& tile = make({widget("clock")});
    tile.handleHover(true);
    EXPECT_TRUE(hover.isHovered());
    EXPECT_EQ(status.itemID(), QStringLiteral("widgetStack-s1"));
    EXPECT_EQ(status.itemName(), QStringLiteral("Clock"));

    tile.handleHover(false);
    sim.exec().advance(50ms);
    tile.handleHover(true);
    sim.exec().advance(200ms);
    EXPECT_TRUE(hover.isHovered());
    EXPECT_EQ(status.itemName(), QStringLiteral("Clock"));

    tile.tooltipTextChanged(QStringLiteral("10:42"));
    EXPECT_EQ(status.itemName(), QStringLiteral("10:42"));

    tile.handleHover(false);
    sim.exec().advance(59ms);
    EXPECT_TRUE(hover.isHovered());
    sim.exec().advance(1ms);
    EXPECT_FALSE(hover.isHovered());
    // The label goes a little later, so the next tile can take over without a blank.
    EXPECT_TRUE(status.hasPendingClear());
    tile.tooltipTextChanged(QStringLiteral("10:43"));
    EXPECT_TRUE(status.hasPendingClear());
}

TEST_F(WidgetStackInteractionTest, HoverWaitsForIntentOnlyWithAnIntentCoordinatorOrDuringASweep) {
    varomint::MagnificationCoordinator coordinator;
    // With an intent coordinator every entry waits.
    intent = &coordinator;
    WidgetStackInteraction& waiting = make({widget("clock"), widget("weather")}, QStringLiteral("intent"));
    waiting.handleHover(true);
    EXPECT_EQ(router.overlayOwner, QStringLiteral("widgetStackScroll-intent"));  // routed before the delay
    sim.exec().advance(159ms);
    EXPECT_FALSE(waiting.hoverSession().isActive());
    sim.exec().advance(1ms);
    EXPECT_TRUE(waiting.hoverSession().isActive());
    waiting.handleDisappear();

    // Without one, entries wait only once the pointer sweeps across several tiles.
    intent = nullptr;
    varomint::MagnificationCoordinator fresh;
    magnification = &fresh;
    QList<bool> activeAtOnce;
    for (const char* id : {"a", "b", "c"}) {
        WidgetStackInteraction& tile = make({widget("clock")}, QString::fromLatin1(id));
        tile.handleHover(true);
        activeAtOnce.append(tile.hoverSession().isActive());
    }
    EXPECT_EQ(activeAtOnce, (QList<bool>{true, true, false}));
    sim.exec().advance(160ms);
    EXPECT_TRUE(interactions.back()->hoverSession().isActive());
}

TEST_F(WidgetStackInteractionTest, LeavingDuringTheEntryDelayCancelsTheEntryAndItsScrollClaim) {
    varomint::MagnificationCoordinator coordinator;
    intent = &coordinator;
    WidgetStackInteraction& tile = make({widget("clock"), widget("weather")});
    tile.handleHover(true);
    sim.exec().advance(100ms);
    tile.handleHover(false);
    EXPECT_EQ(router.overlayOwner, std::nullopt);
    sim.exec().advance(1s);
    EXPECT_FALSE(tile.hoverSession().isActive());
    EXPECT_FALSE(hover.isHovered());
}

TEST_F(WidgetStackInteractionTest, HoverToOpenFollowsItsSettingsExclusionsAndTheWidgetsPanel) {
    struct Case {
        const char* name;
        QString typeId;
        std::function<void(WidgetStackSettings&)> set;
        bool panelShownBefore;
        int opensAtOnce;
        int opensBeforeDelay;
        int opensAfterDelay;
    };
    const auto on = [](WidgetStackSettings& s) { s.hoverToActivate = true; };
    const QList<Case> cases{
        {"weather", "weather", on, false, 0, 0, 1},
        {"hover to activate off", "weather", [](WidgetStackSettings&) {}, false, 0, 0, 0},
        {"excluded trash",
         "trash",
         [](WidgetStackSettings& s) {
             s.hoverToActivate = true;
             s.hoverActivateExcludedCategories = {"trash"};
         },
         false, 0, 0, 0},
        {"weather while the trash is excluded",
         "weather",
         [](WidgetStackSettings& s) {
             s.hoverToActivate = true;
             s.hoverActivateExcludedCategories = {"trash"};
         },
         false, 0, 0, 1},
        {"excluded widgets",
         "weather",
         [](WidgetStackSettings& s) {
             s.hoverToActivate = true;
             s.hoverActivateExcludedCategories = {"widgets"};
         },
         false, 0, 0, 0},
        {"quick actions off",
         "controlPanelActions",
         [](WidgetStackSettings& s) {
             s.hoverToActivate = true;
             s.controlPanelHoverToActivate = false;
         },
         false, 0, 0, 0},
        {"quick actions on", "controlPanelActions", on, false, 0, 0, 1},
        {"battery has no panel", "battery", on, false, 0, 0, 0},
        {"instant while another panel shows",
         "weather",
         [](WidgetStackSettings& s) {
             s.hoverToActivate = true;
             s.instantHoverWhenPanelOpen = true;
         },
         true, 1, 1, 1},
        {"instant setting without a shown panel",
         "weather",
         [](WidgetStackSettings& s) {
             s.hoverToActivate = true;
             s.instantHoverWhenPanelOpen = true;
         },
         false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        settings = WidgetStackSettings{};
        settings.hoverActivateDelay = 0.3;
        settings.controlPanelHoverToActivate = true;
        c.set(settings);
        panelOpens = 0;
        anyPanelShown = c.panelShownBefore;
        tilePanelShown = false;
        WidgetStackInteraction& tile = make({widget(c.typeId)});
        tile.handleHover(true);
        sim.exec().runUntilIdle();
        EXPECT_EQ(panelOpens, c.opensAtOnce) << c.name;
        sim.exec().advance(299ms);
        EXPECT_EQ(panelOpens, c.opensBeforeDelay) << c.name;
        sim.exec().advance(1ms);
        EXPECT_EQ(panelOpens, c.opensAfterDelay) << c.name;
        sim.exec().advance(1s);
        EXPECT_EQ(panelOpens, c.opensAfterDelay) << c.name << " (opens once per hover)";
        tile.handleDisappear();
    }
}

TEST_F(WidgetStackInteractionTest, AClickDuringAHoverPreventsHoverToOpenUntilThePointerHasLeft) {
    settings.hoverToActivate = true;
    WidgetStackInteraction& tile = make({widget("weather")});
    tile.handleHover(true);
    sim.exec().advance(100ms);
    tile.handleTap();
    EXPECT_FALSE(tile.hasPendingHoverPanel());
    sim.exec().advance(1s);
    EXPECT_EQ(panelOpens, 0);

    tile.handleHover(false);
    sim.exec().advance(100ms);
    EXPECT_FALSE(tile.hoverActivated());
    tile.handleHover(true);
    sim.exec().advance(300ms);
    EXPECT_EQ(panelOpens, 1);
}

TEST_F(WidgetStackInteractionTest, LeavingBeforeTheHoverOpensCancelsIt) {
    settings.hoverToActivate = true;
    WidgetStackInteraction& tile = make({widget("weather")});
    tile.handleHover(true);
    sim.exec().advance(100ms);
    tile.handleHover(false);
    sim.exec().advance(1s);
    EXPECT_EQ(panelOpens, 0);
    EXPECT_FALSE(hover.isHovered());
}

TEST_F(WidgetStackInteractionTest, DisappearingEndsTheHoverAndItsPendingWork) {
    settings.hoverToActivate = true;
    WidgetStackInteraction& tile = make({widget("weather"), widget("clock")});
    tile.handleHover(true);
    ASSERT_EQ(router.overlayOwner, QStringLiteral("widgetStackScroll-s1"));
    tile.handleDisappear();
    EXPECT_FALSE(hover.isHovered());
    EXPECT_EQ(router.overlayOwner, std::nullopt);
    sim.exec().advance(1s);
    EXPECT_EQ(panelOpens, 0);
    EXPECT_FALSE(tile.hoverSession().isActive());
}

// ---- Scrolls

TEST_F(WidgetStackInteractionTest, EnteringClaimsTheRouterForPagingWithoutBlockingTheDock) {
    make({widget("clock"), widget("weather")}).handleHover(true);
    EXPECT_EQ(router.overlayOwner, QStringLiteral("widgetStackScroll-s1"));
    EXPECT_FALSE(router.overlayHandler);
    EXPECT_TRUE(router.selectiveOverlayHandler);
    EXPECT_FALSE(router.overlayBlocksScroll());
    EXPECT_TRUE(router.overlayAcceptsWheelFallback());
}

TEST_F(WidgetStackInteractionTest, WheelPagingStepsOneWidgetWrapsAroundAndHidesAShownPanel) {
    struct Case {
        int from;
        double delta;
        int to;
    };
    for (const Case& c : {Case{2, -1, 0}, Case{0, 1, 2}, Case{1, -3, 2}}) {
        activeIndex = c.from;
        pagedTo.clear();
        anyPanelShown = true;
        hides = 0;
        WidgetStackInteraction& tile = make({widget("clock"), widget("weather"), widget("battery")});
        tile.handleHover(true);
        EXPECT_TRUE(scroll(wheel(c.delta))) << c.from;
        EXPECT_EQ(pagedTo, QList<int>{c.to}) << c.from;
        EXPECT_EQ(hides, 1) << c.from;
        EXPECT_TRUE(tile.hoverActivated()) << c.from;
        tile.handleDisappear();
    }
}

TEST_F(WidgetStackInteractionTest, AStackOfOneWidgetLetsScrollsReachTheDock) {
    WidgetStackInteraction& tile = make({widget("clock")});
    tile.handleHover(true);
    anyPanelShown = true;
    EXPECT_FALSE(scroll(wheel(-1)));
    EXPECT_TRUE(pagedTo.isEmpty());
    EXPECT_EQ(hides, 0);
    EXPECT_FALSE(tile.hoverActivated());
}

TEST_F(WidgetStackInteractionTest, AGestureCommitsItsPageWhenItEndsOrWhenThePointerLeaves) {
    WidgetStackInteraction& tile = make({widget("clock"), widget("weather"), widget("battery")});
    tile.handleHover(true);
    for (int i = 0; i < 4; ++i) scroll(fluid(-35, ScrollPhase::changed));
    ASSERT_TRUE(tile.scrollState().isActive());
    const int reached = tile.scrollState().currentIndex();
    EXPECT_EQ(reached, 1);
    pagedTo.clear();
    scroll(fluid(0, ScrollPhase::ended));
    EXPECT_EQ(pagedTo, QList<int>{reached});
    EXPECT_FALSE(tile.scrollState().isActive());

    scroll(fluid(-35, ScrollPhase::changed));
    ASSERT_TRUE(tile.scrollState().isActive());
    const int midGesture = tile.scrollState().currentIndex();
    pagedTo.clear();
    tile.handleHover(false);
    sim.exec().advance(60ms);
    EXPECT_EQ(pagedTo, QList<int>{midGesture});
    EXPECT_FALSE(tile.scrollState().isActive());
    EXPECT_EQ(router.overlayOwner, std::nullopt);
}

TEST_F(WidgetStackInteractionTest, ALoneNowPlayingWidgetScrollsTheVolumeAndHidesOnlyItsOwnPanel) {
    WidgetStackInteraction& tile = make({widget("nowPlaying")});
    tile.handleHover(true);
    ASSERT_TRUE(router.overlayHandler);
    EXPECT_FALSE(router.selectiveOverlayHandler);

    anyPanelShown = true;  // another tile's panel
    EXPECT_TRUE(scroll(fluid(4, ScrollPhase::changed)));
    EXPECT_EQ(volume->steps, (QList<std::pair<bool, double>>{{true, 4}}));
    EXPECT_EQ(hides, 0);

    tilePanelShown = true;
    volume->changes = false;
    scroll(wheel(-1));
    EXPECT_EQ(hides, 0);
    volume->changes = true;
    scroll(wheel(-1));
    EXPECT_EQ(volume->steps.last(), (std::pair<bool, double>{false, -1}));
    EXPECT_EQ(hides, 1);

    tile.handleHover(false);
    sim.exec().advance(60ms);
    EXPECT_EQ(volume->ends, 1);
}

TEST_F(WidgetStackInteractionTest, ALoneScrollingPlugInTakesTheScrollsAndHearsWhenTheyEnd) {
    auto provider = std::make_shared<FakeWidgetProvider>(QStringLiteral("com.example.knob"), FakeWidgetProvider::Traits{.scrolls = true});
    marketplace.registerWidget(provider->widgetId(), provider, nullptr);
    WidgetStackInteraction& tile = make({widget(provider->widgetId())});
    tile.handleHover(true);
    EXPECT_TRUE(tile.hasPluginScrollHandler());

    tilePanelShown = true;
    provider->consumesScrolls = false;
    EXPECT_FALSE(scroll(wheel(2)));
    EXPECT_EQ(hides, 0);
    provider->consumesScrolls = true;
    EXPECT_TRUE(scroll(fluid(-7, ScrollPhase::changed)));
    EXPECT_EQ(provider->scrolls, (QList<std::pair<bool, double>>{{false, 2}, {true, -7}}));
    EXPECT_EQ(hides, 1);

    tile.handleHover(false);
    sim.exec().advance(60ms);
    EXPECT_EQ(provider->scrollEnds, 1);
    EXPECT_FALSE(tile.hasPluginScrollHandler());
    EXPECT_EQ(volume->ends, 0);
    marketplace.unregisterWidget(provider->widgetId());
}

TEST_F(WidgetStackInteractionTest, APlugInWithoutScrollHandlingOrAmongOthersPagesInstead) {
    auto provider = std::make_shared<FakeWidgetProvider>(QStringLiteral("com.example.knob"), FakeWidgetProvider::Traits{.scrolls = true});
    marketplace.registerWidget(provider->widgetId(), provider, nullptr);
    WidgetStackInteraction& tile = make({widget(provider->widgetId()), widget("clock")});
    tile.handleHover(true);
    EXPECT_FALSE(tile.hasPluginScrollHandler());
    EXPECT_TRUE(scroll(wheel(-1)));
    EXPECT_TRUE(provider->scrolls.isEmpty());
    EXPECT_EQ(pagedTo, QList<int>{1});
    marketplace.unregisterWidget(provider->widgetId());
}

TEST_F(WidgetStackInteractionTest, LeavingATileLeavesAnotherTilesClaimAlone) {
    WidgetStackInteraction& first = make({widget("clock"), widget("weather")}, QStringLiteral("a"));
    WidgetStackInteraction& second = make({widget("clock"), widget("weather")}, QStringLiteral("b"));
    first.handleHover(true);
    second.handleHover(true);
    first.handleHover(false);
    sim.exec().advance(60ms);
    EXPECT_EQ(router.overlayOwner, QStringLiteral("widgetStackScroll-b"));
    EXPECT_TRUE(router.selectiveOverlayHandler);
    EXPECT_EQ(volume->ends, 0);
}

}  // namespace
}  // namespace widgetinteraction_test
