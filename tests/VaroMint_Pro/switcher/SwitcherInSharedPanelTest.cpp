#include "SwitcherFixture.h"

#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/switcher/SharedPanelSwitcherHost.h"
#include "VaroMint_Pro/switcher/SwitcherSessionContent.h"
#include "VaroMint_Pro/switcher/WindowSwitcherSearchPanel.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "support/KeyEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QLineEdit>

#include <chrono>

namespace switcher_test {
namespace {

using namespace std::chrono_literals;
using varomint::PanelCoordinator;
using varomint::SharedPanelSwitcherHost;
using varomint::SwitcherPanelRequest;
using varomint::WindowSwitcherSearchPanel;

// Stands in for the session's preview content: a fixed size, and the state it was given.
class TestContent : public varomint::SwitcherSessionContent {
public:
    QSize sizeHint() const override { return {640, 240}; }
};

// The switcher on the desk, shown in a shared panel of its own, with the real search panel.
class SwitcherInSharedPanelTest : public PreviewServiceTest {
protected:
    SwitcherInSharedPanelTest() {
        set(K::enableAltTabWindowSwitcher(), true);
        set(K::windowSwitcherSearchEnabled(), true);
        varomint::ShortcutNames::registerAll(sim.platform().shortcuts());
        startSettled();
        router = std::make_unique<varomint::KeyboardInputRouter>(sim.platform());
        host = std::make_unique<SharedPanelSwitcherHost>(coordinator, [this](const SwitcherPanelRequest& request) {
            requests.append(request.id);
            shownState = request.state;
            return std::make_unique<TestContent>();
        });
        varomint::SwitcherEnvironment environment = varomint::SwitcherEnvironment::fromPlatform(sim.platform());
        environment.pointer = {[this] { return pointer; }, [this] { return buttons; }};
        controller = std::make_unique<WindowSwitcherController>(svc(), *router, *host, environment);
        controller->setSearchPanelFactory([this](varomint::SwitcherSearchPanel::QueryChange onChange) {
            auto made = std::make_unique<WindowSwitcherSearchPanel>(std::move(onChange));
            search = made.get();
            return made;
        });
        controller->start();
    }
    ~SwitcherInSharedPanelTest() override {
        controller.reset();
        host.reset();
        router.reset();
    }

    WindowSwitcherController& c() { return *controller; }
    void openShown() {
        sim.keyboard().pressModifier(kLeftOption);
        sim.keyboard().key(kTab);
        settle();
        advance(100ms);
        sim.processQtEvents();
        advance(500ms);
        sim.processQtEvents();
    }
    // Typing into whatever has the key focus of the search panel.
    void type(const QString& text) {
        keyboard::type(*search->searchField(), text);
    }

    PanelCoordinator coordinator{screenMemory};
    std::unique_ptr<varomint::KeyboardInputRouter> router;
    std::unique_ptr<SharedPanelSwitcherHost> host;
    std::unique_ptr<WindowSwitcherController> controller;
    WindowSwitcherSearchPanel* search = nullptr;
    QStringList requests;
    varomint::WindowSwitcherPanelState* shownState = nullptr;
};

TEST_F(SwitcherInSharedPanelTest, ASessionShowsInTheSharedPanelWithTheSearchFieldAboveIt) {
    openShown();
    ASSERT_TRUE(c().isActive());
    EXPECT_EQ(coordinator.currentlyDisplayedID(), QStringLiteral("window-switcher"));
    EXPECT_EQ(requests, QStringList{QStringLiteral("window-switcher")});
    EXPECT_EQ(shownState, &c().panelState());

    const platform::Screen screen = *c().panelState().screen();
    const QRectF frame = coordinator.frame();
    EXPECT_EQ(frame.size(), QSizeF(640, 240));
    EXPECT_EQ(frame.topLeft(), c().panelOrigin(screen, frame.size())) << "placed by the switcher's positioner";

    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->frame(), WindowSwitcherSearchPanel::placementFrame(frame, screen.visibleFrame));
    EXPECT_EQ(search->placeholder(), QStringLiteral("Press / to search windows"));

    // A click inside the search panel does not end the session.
    pointer = search->frame().center();
    sim.input().moveTo(pointer);
    sim.input().click();
    settle();
    EXPECT_TRUE(c().isActive());
}

TEST_F(SwitcherInSharedPanelTest, TypingIntoTheFieldFiltersAndReturnSwitchesAndHidesBoth) {
    openShown();
    sim.keyboard().key(kSlash);
    ASSERT_TRUE(search->isKeyWindow());
    ASSERT_TRUE(search->isEditing());
    type(QStringLiteral("saf"));
    EXPECT_EQ(c().searchQuery(), QStringLiteral("saf"));
    ASSERT_FALSE(c().panelState().previews().isEmpty());
    for (const WindowPreview& p : c().panelState().previews()) EXPECT_EQ(p.appName, QStringLiteral("Safari"));

    const qint64 chosen = *c().selectedWindowID();
    sim.keyboard().key(kReturn);
    settle();
    EXPECT_FALSE(c().isActive());
    EXPECT_EQ(sim.desktop().focusedWindow(sim.desktop().frontmostPid()), quint32(chosen));
    EXPECT_EQ(coordinator.currentlyDisplayedID(), std::nullopt);
    EXPECT_FALSE(search->isVisible());
    EXPECT_TRUE(search->text().isEmpty());
}

TEST_F(SwitcherInSharedPanelTest, OtherContentReplacingTheSwitcherEndsTheSession) {
    openShown();
    ASSERT_TRUE(c().isActive());
    PanelCoordinator::Show other;
    other.id = QStringLiteral("glance");
    other.anchorRect = {700, 10, 40, 40};
    other.screen = sim.platform().screens().screens().first();
    other.playsHaptic = false;
    coordinator.show(std::move(other), std::make_unique<TestContent>());
    advance(200ms);  // the panel morphs to the new content
    EXPECT_FALSE(c().isActive());
    EXPECT_EQ(coordinator.currentlyDisplayedID(), QStringLiteral("glance"));
    EXPECT_FALSE(search->isVisible());
}

}  // namespace
}  // namespace switcher_test
