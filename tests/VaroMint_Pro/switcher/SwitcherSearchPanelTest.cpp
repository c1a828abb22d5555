#include "tests/VaroMint_Pro/panels/PanelTestSupport.h"

#include "Platform/windows/WindowAttributes.h"
#include "VaroMint_Pro/panels/ChildPanelRecord.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelBackgroundAttachment.h"
#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/switcher/SharedPanelSwitcherHost.h"
#include "VaroMint_Pro/switcher/SwitcherSessionContent.h"
#include "VaroMint_Pro/switcher/WindowSwitcherPanelState.h"
#include "VaroMint_Pro/switcher/WindowSwitcherSearchFieldChrome.h"
#include "VaroMint_Pro/switcher/WindowSwitcherSearchPanel.h"
#include "VaroMint_Pro/ui/Material.h"
#include "support/KeyEvents.h"
#include "support/KeptPicture.h"

#include <QLineEdit>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace paneltest;
using namespace varomint;

namespace {

constexpr QRectF kVisible{0, 0, 1440, 900};

struct PlacementCase {
    const char* name;
    QRectF shared;
    std::optional<QRectF> visible;
    QRectF expected;
};

class SearchPanelPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SearchPanelPlacement, TakesTheFirstPlaceThatFitsThenStaysInsideTheVisibleFrame) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(WindowSwitcherSearchPanel::placementFrame(c.shared, c.visible), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchPanelPlacement,
    ::testing::Values(
        PlacementCase{"above", {400, 300, 600, 200}, kVisible, {550, 508, 300, 40}},
        PlacementCase{"belowWhenTheTopIsTooClose", {400, 680, 600, 200}, kVisible, {550, 632, 300, 40}},
        PlacementCase{"rightWhenFullHeight", {400, 0, 600, 900}, kVisible, {1008, 860, 300, 40}},
        PlacementCase{"leftWhenNoRoomRight", {900, 0, 540, 900}, kVisible, {592, 860, 300, 40}},
        PlacementCase{"insideTheTopWhenNothingFits", {0, 0, 1440, 890}, kVisible, {570, 842, 300, 40}},
        PlacementCase{"insideTheTopClampedBelowTheVisibleTop", {0, 0, 1440, 920}, kVisible, {570, 850, 300, 40}},
        PlacementCase{"clampedFromTheLeftEdge", {0, 300, 200, 200}, kVisible, {10, 508, 300, 40}},
        PlacementCase{"clampedFromTheRightEdge", {1300, 300, 140, 200}, kVisible, {1130, 508, 300, 40}},
        PlacementCase{"withoutAScreenAboveUnclamped", {-500, 300, 200, 200}, std::nullopt, {-550, 508, 300, 40}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A session's content of a fixed size that counts the sessions it was handed.
class FixedSessionContent : public SwitcherSessionContent {
public:
    QSize sizeHint() const override { return {600, 200}; }
    void beginSession(const SwitcherPanelRequest& request) override {
        ++sessions;
        lastCardWidth = request.configuration.cardWidth;
    }
    int sessions = 0;
    double lastCardWidth = 0;
};

class SearchPanelTest : public ::testing::Test, public PanelFixture {
protected:
    SearchPanelTest()
        : host(coordinator, [this](const SwitcherPanelRequest& request) {
              ++built;
              lastState = request.state;
              auto made = std::make_unique<FixedSessionContent>();
              lastBuilt = made.get();
              return made;
          }),
          panel([this](const QString& text) { queries.append(text); }) {}

    // The switcher's show: free positioning at a fixed origin on the main screen.
    void showSwitcher(QPointF origin = {400, 300}) {
        SwitcherPanelRequest request;
        request.id = QStringLiteral("window-switcher");
        request.state = &state;
        request.screen = screen;
        request.showsBackground = true;
        request.animated = false;
        request.freePositioner = [origin](const platform::Screen&, QSizeF) { return origin; };
        request.onDismissed = [this] { ++dismissals; };
        host.show(std::move(request));
    }

    WindowSwitcherPanelState state;
    SharedPanelSwitcherHost host;
    WindowSwitcherSearchPanel panel;
    QStringList queries;
    WindowSwitcherPanelState* lastState = nullptr;
    QPointer<FixedSessionContent> lastBuilt;
    int built = 0, dismissals = 0;
};

TEST_F(SearchPanelTest, IsAClearNonActivatingPanelAboveTheSharedPanelThatCanTakeKeyFocus) {
    const platform::WindowAttributes attributes = sim.platform().ownWindows().attributes(&panel);
    EXPECT_EQ(attributes.level, 26);
    EXPECT_EQ(attributes.collectionBehavior, 265u);
    EXPECT_EQ(attributes.styleMask, 128u);
    EXPECT_TRUE(attributes.nonActivating);
    EXPECT_TRUE(attributes.canBecomeKey);
    EXPECT_FALSE(attributes.opaque);
    EXPECT_TRUE(attributes.hasShadow);
    EXPECT_EQ(attributes.animationBehavior, 2);
    EXPECT_TRUE(panel.canBecomeKeyWindow());
    EXPECT_TRUE(panel.canBecomeMainWindow());
    EXPECT_EQ(panel.size(), QSize(300, 40));
    EXPECT_EQ(panel.chrome()->geometry(), QRect(0, 0, 300, 40));
    EXPECT_FALSE(panel.searchField()->hasFrame());
}

TEST_F(SearchPanelTest, ThePlaceholderNamesTheTriggerKeyAsItIsAtEachUpdate) {
    EXPECT_EQ(panel.placeholder(), QStringLiteral("Press / to search windows"));
    Defaults::standard().set(SettingsKeys::windowSwitcherSearchTriggerKey(), std::uint16_t(3));
    EXPECT_EQ(panel.placeholder(), QStringLiteral("Press / to search windows"));
    panel.updatePlaceholder();
    EXPECT_EQ(panel.placeholder(), QStringLiteral("Press F to search windows"));
    // A named key reads as its cap does.
    Defaults::standard().set(SettingsKeys::windowSwitcherSearchTriggerKey(), std::uint16_t(48));
    panel.updatePlaceholder();
    EXPECT_EQ(panel.placeholder(), QStringLiteral("Press Tab to search windows"));
}

TEST_F(SearchPanelTest, EveryEditReportsTheWholeTextAndTextSetByTheSwitcherDoesNot) {
    panel.makeKeyAndOrderFront();
    panel.focusField();
    keyboard::type(*panel.searchField(), QStringLiteral("ma"));
    EXPECT_EQ(queries, QStringList({QStringLiteral("m"), QStringLiteral("ma")}));

    panel.setText(QStringLiteral("mail"));
    EXPECT_EQ(panel.text(), QStringLiteral("mail"));
    EXPECT_EQ(queries.size(), 2);

    QLineEdit other;
    keyboard::type(other, QStringLiteral("x"));
    EXPECT_EQ(queries.size(), 2);
}

TEST_F(SearchPanelTest, FocusingPutsTheCaretAfterTheWholeQuery) {
    panel.setText(QStringLiteral("ab\U0001F600"));
    panel.searchField()->setCursorPosition(0);
    panel.makeKeyAndOrderFront();
    panel.focusField();
    EXPECT_TRUE(panel.isKeyWindow());
    EXPECT_TRUE(panel.isEditing());
    EXPECT_EQ(panel.searchField()->cursorPosition(), 4);
    keyboard::type(*panel.searchField(), QStringLiteral("x"));
    EXPECT_EQ(queries.value(0), QStringLiteral("ab\U0001F600x"));

    panel.endEditing();
    EXPECT_FALSE(panel.isEditing());
    EXPECT_TRUE(panel.isVisible());
    panel.orderOut();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(panel.isKeyWindow());
}

TEST_F(SearchPanelTest, WaitsForTheSharedPanelToShowThenSitsAboveIt) {
    showSwitcher({400, 300});
    panel.positionNear(host);
    EXPECT_FALSE(panel.isVisible()) << "the shared panel has no frame yet";

    settle();
    ASSERT_EQ(host.panelFrame(), QRectF(400, 300, 600, 200));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.frame(), QRectF(550, 508, 300, 40));
    EXPECT_FALSE(panel.isKeyWindow()) << "placing does not take key focus";
}

TEST_F(SearchPanelTest, AHideEndsAWaitingPlacement) {
    panel.positionNear(host);
    settle();
    EXPECT_TRUE(sim.exec().isIdle()) << "a shared panel that never shows does not keep the main thread busy";

    panel.raiseShowGeneration();
    panel.orderOut();
    showSwitcher();
    settle();
    ASSERT_TRUE(host.panelFrame());
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(SearchPanelTest, RendersAsARoundedPlateWithTheGlassAndThePlaceholder) {
    panel.setFrame({550, 508, 300, 40});
    panel.orderFront();
    settle();
    const QImage image = panel.grab().toImage();
    ASSERT_FALSE(image.isNull());
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty()) image.save(dir + "/search-panel.png");
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the corners are clear";
    EXPECT_GT(image.pixelColor(150, 20).alpha(), 0) << "the plate is filled";

    panel.chrome()->setColorScheme(ColorScheme::dark);
    panel.setText(QStringLiteral("mail"));
    const QImage dark = panel.grab().toImage();
    if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty()) dark.save(dir + "/search-panel-dark.png");
    EXPECT_EQ(panel.searchField()->palette().color(QPalette::Text), primaryColor(ColorScheme::dark));
}

// --- The switcher's panel in the shared panel ---

TEST_F(SearchPanelTest, TheSwitcherShowsInTheSharedPanelWhereItsPositionerSays) {
    EXPECT_EQ(host.currentlyDisplayedID(), std::nullopt);
    EXPECT_EQ(host.panelFrame(), std::nullopt);
    showSwitcher({120, 90});
    settle();
    EXPECT_EQ(host.currentlyDisplayedID(), QStringLiteral("window-switcher"));
    EXPECT_EQ(built, 1);
    EXPECT_EQ(lastState, &state);
    EXPECT_EQ(host.panelFrame(), QRectF(120, 90, 600, 200));
    ASSERT_TRUE(coordinator.backgroundAttachment());
    EXPECT_EQ(coordinator.backgroundAttachment()->backgroundWindow().frame(), QRectF(120, 90, 600, 200));

    showSwitcher({500, 500});
    settle();
    EXPECT_EQ(built, 1) << "a second show of what is up builds no new content";
    EXPECT_EQ(host.panelFrame(), QRectF(120, 90, 600, 200));
}

TEST_F(SearchPanelTest, WithoutItsBackgroundThePanelHasNoBackgroundWindow) {
    SwitcherPanelRequest request;
    request.id = QStringLiteral("window-switcher");
    request.state = &state;
    request.screen = screen;
    request.showsBackground = false;
    request.freePositioner = [](const platform::Screen&, QSizeF) { return QPointF(10, 10); };
    host.show(std::move(request));
    settle();
    EXPECT_EQ(coordinator.backgroundAttachment(), nullptr);
}

TEST_F(SearchPanelTest, AHideRunsTheDismissalUnlessToldToSkipIt) {
    showSwitcher();
    settle();
    host.hide(false, true);
    EXPECT_EQ(host.currentlyDisplayedID(), std::nullopt);
    EXPECT_EQ(dismissals, 0);
    EXPECT_EQ(host.panelFrame(), std::nullopt);

    showSwitcher();
    settle();
    host.hide(false, false);
    EXPECT_EQ(dismissals, 1);
}

TEST_F(SearchPanelTest, TheContentIsKeptFromOneSessionToTheNextAndHandedEachNewSession) {
    showSwitcher();
    settle();
    ASSERT_EQ(built, 1);
    const QPointer<FixedSessionContent> first = lastBuilt;
    EXPECT_TRUE(first->isVisible());
    host.hide(false, false);
    settle();  // the panel lets its presentation go on a later turn
    ASSERT_TRUE(first) << "the content outlives the presentation";
    EXPECT_FALSE(first->isVisible());

    showSwitcher();
    settle();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first->sessions, 1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(host.panelFrame(), QRectF(400, 300, 600, 200)) << "measured in its new presentation";

    // Hidden and shown again within one turn: the content moves before the old presentation goes.
    host.hide(false, true);
    SwitcherPanelRequest request;
    request.id = QStringLiteral("window-switcher");
    request.state = &state;
    request.configuration.cardWidth = 321;
    request.screen = screen;
    request.freePositioner = [](const platform::Screen&, QSizeF) { return QPointF(400, 300); };
    host.show(std::move(request));
    settle();
    ASSERT_TRUE(first);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first->sessions, 2);
    EXPECT_EQ(first->lastCardWidth, 321) << "the new session's options";
    EXPECT_TRUE(first->isVisible());

    // Another state needs a content of its own.
    host.hide(false, true);
    WindowSwitcherPanelState other;
    SwitcherPanelRequest second;
    second.id = QStringLiteral("window-switcher");
    second.state = &other;
    second.screen = screen;
    second.freePositioner = [](const platform::Screen&, QSizeF) { return QPointF(400, 300); };
    host.show(std::move(second));
    settle();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(lastState, &other);
    EXPECT_FALSE(first) << "the content of the old state is let go";
}

TEST_F(SearchPanelTest, FrameObserversHearMovesAndResizesUntilCancelled) {
    int changes = 0;
    platform::Subscription observation = host.observeFrameChanges([&changes] { ++changes; });
    showSwitcher({400, 300});
    settle();
    EXPECT_GT(changes, 0);

    const int before = changes;
    coordinator.window().setFrame({200, 200, 600, 200});
    EXPECT_EQ(changes, before + 1);
    coordinator.window().setFrame({200, 200, 640, 220});
    EXPECT_GT(changes, before + 1);

    observation.cancel();
    const int cancelled = changes;
    coordinator.window().setFrame({100, 100, 600, 200});
    EXPECT_EQ(changes, cancelled);
}

TEST_F(SearchPanelTest, ChildPanelsFrameIsTheUnionOfTheVisibleOnes) {
    showSwitcher({400, 300});
    settle();
    EXPECT_EQ(host.visibleChildPanelsFrame(), std::nullopt);
    coordinator.showChildPanel(0, false, std::nullopt, content(180, 120));
    settle();
    ASSERT_TRUE(coordinator.isChildPanelVisible(0));
    EXPECT_EQ(host.visibleChildPanelsFrame(), sim.platform().ownWindows().frame(coordinator.childPanel(0).window.get()));
    coordinator.dismissChildPanels(false, 0);
    EXPECT_EQ(host.visibleChildPanelsFrame(), std::nullopt);
}

TEST_F(SearchPanelTest, FollowsTheSharedPanelWhenItMoves) {
    showSwitcher({400, 300});
    settle();
    panel.positionNear(host);
    ASSERT_EQ(panel.frame(), QRectF(550, 508, 300, 40));
    // The switcher places its search panel again on every move of the shared panel.
    platform::Subscription follow = host.observeFrameChanges([this] { panel.positionNear(host); });
    // Too little room under the visible top (950) now: it goes below.
    coordinator.window().setFrame({400, 720, 600, 200});
    EXPECT_EQ(panel.frame(), QRectF(550, 672, 300, 40));
}

}  // namespace
