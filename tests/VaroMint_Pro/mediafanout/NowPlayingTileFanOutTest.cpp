#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dockmodel/NowPlayingSettings.h"
#include "VaroMint_Pro/nowplaying/NowPlayingPanelBuilder.h"
#include "VaroMint_Pro/nowplaying/fanout/NowPlayingMediaSourceFanOutView.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/dockmodel/WidgetStackSettings.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "fixtures/nowplaying/FakeMediaService.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using namespace varomint;

// A now-playing stack tile in a dock window, its panel builders given as the dock gives them.
class NowPlayingTileFanOutTest : public ::testing::Test {
protected:
    NowPlayingTileFanOutTest() {
        dockWindow.setGeometry(0, 0, 800, 80);
        frames.setWindow(&dockWindow, screen());
        sim.workspace().setInstalledApplication("org.example.Player", "/usr/share/applications/Player.desktop");
    }
    ~NowPlayingTileFanOutTest() override {
        view.reset();
        panels.hide(false);
        settle();
    }
    platform::Screen screen() { return sim.platform().screens().screens().first(); }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void make() {
        NowPlayingSettings settings;
        settings.mediaSourceApplications = {{"org.example.Player", "Player"}};
        stack = WidgetStackConfig{.id = QStringLiteral("s1")};
        stack.widgetInstances.append({.id = "np-1", .typeId = "nowPlaying", .builtInSettings = settings});
        WidgetStackTileFields f;
        f.stack = stack;
        f.settings = WidgetStackSettings::current();
        WidgetStackView::Services s;
        s.binding = {.get = [this] { return stack; }, .set = [this](const WidgetStackConfig& c) { stack = c; }};
        s.scrollRouter = &router;
        s.content.mediaService = service;
        s.content.expansionController = &expansion;
        s.frameRegistry = &frames;
        s.panels = &panels;
        s.panelScreen = screen();
        s.tileScreen = screen();
        s.builders.nowPlaying = NowPlayingPanelBuilder{service};
        view = std::make_unique<WidgetStackView>(std::move(f), std::move(s), marketplace, &dockWindow);
        view->resize(view->sizeHint());
        view->move(200, 10);
        dockWindow.show();
        view->show();
        settle();
    }
    void click() {
        const QPointF at(view->width() / 2.0, view->height() / 2.0);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            pointer::send(*view, type, at, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
            settle();
        }
    }
    NowPlayingMediaSourceFanOutView* shownFan() const {
        return panels.window().findChild<NowPlayingMediaSourceFanOutView*>();
    }

    platform::test::SimScope sim;  // a desktop with a screen
    WidgetMarketplace marketplace{Defaults::standard()};
    std::shared_ptr<test::FakeMediaService> service = std::make_shared<test::FakeMediaService>();
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    DockExpansionController expansion{nullptr, [](HapticIntensity) {}, [] { return true; }};
    DockScrollRouter router;
    QWidget dockWindow;
    DockFrameRegistry frames{panels};
    WidgetStackConfig stack;
    std::unique_ptr<WidgetStackView> view;
};

// Nothing plays: the click opens the fan of the widget's sources under the tile's id, and an
// edit in the fan lands in the widget's settings in the stack.
TEST_F(NowPlayingTileFanOutTest, AnIdleClickOpensTheSourceFanWhoseEditsReachTheStack) {
    make();
    click();
    EXPECT_EQ(panels.currentlyDisplayedID(), QStringLiteral("widgetStack-s1"));
    NowPlayingMediaSourceFanOutView* fan = shownFan();
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->installedSources(), (QList<MediaSourceApplication>{{"org.example.Player", "Player"}}));

    fan->removeSource({"org.example.Player", "Player"});
    const NowPlayingSettings* stored = stack.widgetInstances[0].builtInSettings->as<NowPlayingSettings>();
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->mediaSourceApplications.isEmpty());
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt) << "removing closes the fan";
}

}  // namespace
