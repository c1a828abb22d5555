#include "SwitcherFixture.h"

#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/cards/PreviewCardEffect.h"
#include "VaroMint_Pro/previews/layout/PreviewScrollIdentity.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"
#include "VaroMint_Pro/switcher/SharedPanelSwitcherHost.h"
#include "VaroMint_Pro/switcher/WindowSwitcherPanelState.h"
#include "VaroMint_Pro/switcher/WindowSwitcherSessionPreviewPanelContent.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <chrono>

namespace switcher_test {
namespace {

using namespace std::chrono_literals;
using varomint::PreviewConfiguration;
using varomint::PreviewContext;
using varomint::WindowPreviewPanelContent;
using varomint::WindowSwitcherPanelState;
using varomint::WindowSwitcherSessionPreviewPanelContent;

WindowPreview entry(qint64 windowId, const QString& app = QStringLiteral("Safari")) {
    WindowPreview p;
    p.windowId = windowId;
    p.appName = app;
    p.id = WindowPreview::makeID(QStringLiteral("com.apple.Safari"), windowId);
    return p;
}

class SessionPreviewContentTest : public PreviewServiceTest {
protected:
    SessionPreviewContentTest() {
        configuration = PreviewConfiguration::resolve(PreviewContext::altTabWindowSwitcher);
        configuration.cardWidth = 200;
        content = std::make_unique<WindowSwitcherSessionPreviewPanelContent>(state, svc(), configuration,
                                                                             varomint::SwitcherPanelCallbacks{});
    }
    platform::Screen screen(double visibleWidth) {
        platform::Screen s = sim.platform().screens().screens().first();
        s.visibleFrame.setWidth(visibleWidth);
        return s;
    }

    WindowSwitcherPanelState state;
    PreviewConfiguration configuration;
    std::unique_ptr<WindowSwitcherSessionPreviewPanelContent> content;
};

TEST_F(SessionPreviewContentTest, NothingWithoutAScreen) {
    state.setPreviews({entry(1)});
    EXPECT_EQ(content->previewPanel(), nullptr);
    EXPECT_FALSE(content->showsNoMatches());
    EXPECT_EQ(content->sizeHint(), QSize(0, 0));
}

TEST_F(SessionPreviewContentTest, AQueryThatMatchesNothingShowsNoMatchesAtTheCardSize) {
    state.setScreen(screen(1440));
    state.setSearchQuery(QStringLiteral("zzz"));
    state.setPreviews({});
    ASSERT_TRUE(content->showsNoMatches());
    EXPECT_EQ(content->previewPanel(), nullptr);
    content->adjustSize();
    EXPECT_EQ(content->size(), QSize(200 + 20, 125 + 20));

    // Without a query an empty list is the preview panel's own empty state.
    state.setSearchQuery(QString());
    sim.processQtEvents();
    ASSERT_NE(content->previewPanel(), nullptr);
    EXPECT_FALSE(content->showsNoMatches());
    EXPECT_EQ(content->previewPanel()->previewsArea(), WindowPreviewPanelContent::PreviewsArea::empty);
}

TEST_F(SessionPreviewContentTest, ThePanelFollowsTheStateWithoutBeingRebuilt) {
    state.setScreen(screen(1440));
    state.setPreviews({entry(1), entry(2), entry(3)});
    WindowPreviewPanelContent* panel = content->previewPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->inputs().layout, varomint::WindowPreviewPanelLayout::grid);
    EXPECT_FALSE(panel->inputs().showsHeader);
    EXPECT_EQ(panel->inputs().compactWidth, 520);
    EXPECT_EQ(panel->selectedIndex(), std::nullopt);

    state.setSelectedWindowId(2);
    EXPECT_EQ(panel->selectedIndex(), 1);
    state.setRemovingPreviewIds({entry(1).id});
    EXPECT_EQ(panel->visibleWindowIds(), (QList<qint64>{2, 3}));
    state.setScreen(screen(500));
    EXPECT_EQ(panel->inputs().compactWidth, 460);
    EXPECT_EQ(content->previewPanel(), panel);
}

TEST_F(SessionPreviewContentTest, BetweenSessionsThePanelAndItsCardsStayAndTheNextSessionStartsClean) {
    state.setPreviews({entry(1), entry(2), entry(3)});
    state.setScreen(screen(1440));
    content->show();
    sim.processQtEvents();
    WindowPreviewPanelContent* panel = content->previewPanel();
    ASSERT_NE(panel, nullptr);
    const auto card = [this](qint64 windowId) {
        return content->findChild<QWidget*>(varomint::preview_scroll_identity::forWindow(windowId));
    };
    const QPointer<QWidget> first = card(1);
    ASSERT_TRUE(first);
    panel->setHoveredPreviewId(entry(2).id);
    panel->removeLocally(entry(3).id);
    ASSERT_EQ(panel->visibleWindowIds(), (QList<qint64>{1, 2}));

    // The session ends: nothing is shown, and nothing is taken down.
    state.reset();
    sim.processQtEvents();
    EXPECT_EQ(content->previewPanel(), nullptr);
    EXPECT_EQ(content->sizeHint(), QSize(0, 0));
    EXPECT_TRUE(first);
    EXPECT_EQ(panel->visibleWindowIds(), (QList<qint64>{1, 2})) << "the last drawing is left as it was";

    // The next session draws into the same panel, from a clean state; a card in the same place stays.
    state.setPreviews({entry(1), entry(3), entry(4)});
    state.setScreen(screen(1440));
    sim.processQtEvents();
    EXPECT_EQ(content->previewPanel(), panel);
    EXPECT_EQ(panel->visibleWindowIds(), (QList<qint64>{1, 3, 4})) << "what the last session removed is back";
    EXPECT_EQ(panel->state().hoveredPreviewId, std::nullopt);
    EXPECT_EQ(card(1), first.data());
    EXPECT_NE(card(4), nullptr);
}

TEST_F(SessionPreviewContentTest, AKeptCardShowsTheNewSessionsSelectionAtOnce) {
    configuration.animationsEnabled = true;
    content = std::make_unique<WindowSwitcherSessionPreviewPanelContent>(state, svc(), configuration,
                                                                         varomint::SwitcherPanelCallbacks{});
    state.setPreviews({entry(1), entry(2), entry(3)});
    state.setSelectedWindowId(2);
    state.setScreen(screen(1440));
    content->show();
    sim.processQtEvents();
    const auto highlight = [this](qint64 windowId) {
        const auto* card = content->findChild<QWidget*>(varomint::preview_scroll_identity::forWindow(windowId));
        return card ? static_cast<const varomint::PreviewCardEffect*>(card->graphicsEffect())->highlight() : -1.0;
    };
    EXPECT_EQ(highlight(2), 1);

    // While the session is on screen the selection moves with an animation...
    state.setSelectedWindowId(3);
    EXPECT_GT(highlight(2), 0.5);
    advance(2s);
    EXPECT_EQ(highlight(3), 1);

    // ...but a new session, drawn while the panel is away, shows its selection from the first frame.
    state.reset();
    content->hide();
    state.setPreviews({entry(2), entry(1), entry(3)});
    state.setSelectedWindowId(1);
    state.setScreen(screen(1440));
    EXPECT_EQ(highlight(3), 0);
    EXPECT_EQ(highlight(1), 1);
    EXPECT_EQ(highlight(2), 0);
}

TEST(SessionPreviewContentWidth, CompactWidthIsCappedAndFollowsTheScreen) {
    EXPECT_EQ(WindowSwitcherSessionPreviewPanelContent::compactWidth(1440), 520);
    EXPECT_EQ(WindowSwitcherSessionPreviewPanelContent::compactWidth(500), 460);
}

// The switcher as the program builds it: its sessions drawn by the real content in a shared panel.
class SwitcherWithSessionContentTest : public PreviewServiceTest {
protected:
    SwitcherWithSessionContentTest() {
        set(K::enableAltTabWindowSwitcher(), true);
        varomint::ShortcutNames::registerAll(sim.platform().shortcuts());
        startSettled();
        router = std::make_unique<varomint::KeyboardInputRouter>(sim.platform());
        host = std::make_unique<varomint::SharedPanelSwitcherHost>(
            coordinator, [this](const varomint::SwitcherPanelRequest& request) {
                auto made = std::make_unique<WindowSwitcherSessionPreviewPanelContent>(
                    *request.state, svc(), PreviewConfiguration::resolve(PreviewContext::altTabWindowSwitcher),
                    request.callbacks);
                shown = made.get();
                return made;
            });
        varomint::SwitcherEnvironment environment = varomint::SwitcherEnvironment::fromPlatform(sim.platform());
        environment.pointer = {[this] { return pointer; }, [this] { return buttons; }};
        controller = std::make_unique<WindowSwitcherController>(svc(), *router, *host, environment);
        controller->start();
    }
    ~SwitcherWithSessionContentTest() override {
        controller.reset();
        host.reset();
        router.reset();
    }
    void step() {
        settle();
        advance(500ms);
        sim.processQtEvents();
    }

    varomint::PanelCoordinator coordinator{screenMemory};
    std::unique_ptr<varomint::KeyboardInputRouter> router;
    std::unique_ptr<varomint::SharedPanelSwitcherHost> host;
    std::unique_ptr<WindowSwitcherController> controller;
    QPointer<WindowSwitcherSessionPreviewPanelContent> shown;
};

TEST_F(SwitcherWithSessionContentTest, ASessionDrawsEveryWindowAndTheSelectionFollowsTheKeys) {
    sim.keyboard().pressModifier(kLeftOption);
    sim.keyboard().key(kTab);
    step();
    ASSERT_TRUE(controller->isActive());
    ASSERT_TRUE(shown);
    WindowPreviewPanelContent* panel = shown->previewPanel();
    ASSERT_NE(panel, nullptr);
    QList<qint64> expected;
    for (const WindowPreview& p : controller->panelState().previews()) expected.append(p.windowId);
    EXPECT_EQ(panel->visibleWindowIds(), expected);
    ASSERT_GE(expected.size(), 2);
    EXPECT_EQ(panel->inputs().selectedWindowId, controller->selectedWindowID());
    EXPECT_FALSE(coordinator.frame().isEmpty());

    set(K::hapticIntensity(), varomint::HapticIntensity::full);
    sim.journal().clear();
    sim.keyboard().key(kTab);
    step();
    EXPECT_EQ(panel->inputs().selectedWindowId, controller->selectedWindowID());
    EXPECT_EQ(sim.journal().entries(QStringLiteral("haptics.perform")).size(), 1) << "a tick for the step";
    const qint64 chosen = *controller->selectedWindowID();

    sim.keyboard().releaseModifier(kLeftOption);
    step();
    EXPECT_FALSE(controller->isActive());
    EXPECT_EQ(sim.desktop().focusedWindow(sim.desktop().frontmostPid()), quint32(chosen));
}

}  // namespace
}  // namespace switcher_test
