#include "PanelTestSupport.h"
#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/interaction/AppTileActionsPanel.h"
#include "VaroMint_Pro/dock/view/root/AppTileUnits.h"
#include "VaroMint_Pro/dock/interaction/IconGestureActionPerformer.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "fixtures/nowplaying/FakeMediaService.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QDir>
#include <QFile>

namespace dockinteraction_test {
namespace {

using namespace docklaunch_test;
using varomint::AppActionsPanelRows;
using varomint::AppTileActionsPanel;
using varomint::AppTileUnits;
using Row = AppActionsPanelRows::Row;

// Safari's tile in a dock window with its frame registered, over the desk's panel coordinator.
class AppTileActionsPanelTest : public DockDeskTest {
protected:
    AppTileActionsPanelTest() {
        startTracking();
        profiles = std::make_unique<varomint::DockProfileManager>(defaults());
        performer = std::make_unique<varomint::IconGestureActionPerformer>(sim.exec().main(), facade(), screenMemory,
                                                                           varomint::IconGestureActionPerformer::Services{});
        dockWindow.setGeometry(0, 0, 1200, 60);
        frames.setWindow(&dockWindow, sim.platform().screens().screens().first());
        services = {.panels = &panels,
                    .frames = &frames,
                    .screen = sim.platform().screens().screens().first(),
                    .expansion = &expansion,
                    .facade = &facade(),
                    .performer = performer.get(),
                    .profiles = profiles.get(),
                    .profileId = [this] { return profiles->activeProfileId(); },
                    .dockConfig = [this] { return profiles->activeProfile().configuration; }};
    }
    ~AppTileActionsPanelTest() override {
        panels.hide(false);
        settle();
        performer.reset();
    }
    varomint::DockAppState safari() {
        return runningTile(sim.platform().workspace(), kSafari, QStringLiteral("com.apple.Safari"), QStringLiteral("Safari"));
    }
    bool pinned() {
        for (const auto& item : profiles->activeProfile().configuration.pinnedItems)
            if (item.appKey() == QStringLiteral("com.apple.Safari")) return true;
        return false;
    }

    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    varomint::DockExpansionController expansion;
    QWidget dockWindow;
    varomint::DockFrameRegistry frames{panels};
    varomint::DockIconHoverSuppression suppression;
    std::unique_ptr<varomint::DockProfileManager> profiles;
    std::unique_ptr<varomint::IconGestureActionPerformer> performer;
    AppTileActionsPanel::Services services;
};

TEST_F(AppTileActionsPanelTest, ARightClickOnTheTileOpensItsActionsPanel) {
    varomint::AppStateIconFields f;
    f.state = safari();
    f.appearance.iconSize = 48;
    varomint::DockIconEnvironment env;
    env.suppression = &suppression;
    varomint::AppStateIconView view(f, {.rightClick = AppTileUnits::rightClick(services)}, facade(),
                                    sim.exec().main(), std::move(env));
    frames.setFrame(view.iconId(), {100, 4, 48, 48});
    pointer::press(view.dockIcon(), QPointF(10, 10), Qt::RightButton);
    settle();
    EXPECT_EQ(panels.currentlyDisplayedID(), view.iconId() + QStringLiteral("-actions"));
}

// "keepMagnificationWithPanels" decides whether the tile's panel keeps following its magnified tile.
TEST_F(AppTileActionsPanelTest, TheActionsPanelFollowsTheMagnifiedTileOnlyWhenTheSettingKeepsIt) {
    varomint::MagnificationCoordinator magnification;
    services.magnification = &magnification;
    for (const bool keep : {true, false}) {
        varomint::AppStateIconFields f;
        f.state = safari();
        f.appearance.iconSize = 48;
        f.keepMagnificationWithPanels = keep;
        f.magnificationCoordinator = &magnification;
        varomint::DockIconEnvironment env;
        env.suppression = &suppression;
        varomint::AppStateIconView view(f, {.rightClick = AppTileUnits::rightClick(services)}, facade(),
                                        sim.exec().main(), std::move(env));
        frames.setFrame(view.iconId(), {100, 4, 48, 48});
        pointer::press(view.dockIcon(), QPointF(10, 10), Qt::RightButton);
        settle();
        ASSERT_EQ(panels.currentlyDisplayedID(), view.iconId() + QStringLiteral("-actions"));
        EXPECT_EQ(panels.followsMagnifiedAnchor(), keep);
        panels.hide(false);
        settle();
    }
}

TEST_F(AppTileActionsPanelTest, RowsActOnTheApplicationAndTheProfile) {
    const auto in = AppTileActionsPanel::inputsFor(safari(), services);
    EXPECT_TRUE(in.hasWindows);
    EXPECT_EQ(in.windowPreviewCount, 2);

    ASSERT_FALSE(pinned());
    EXPECT_TRUE(AppTileActionsPanel::perform({Row::pinToggle, {}, {}}, safari(), services));
    EXPECT_TRUE(pinned()) << "Keep in Dock pins it without asking";

    EXPECT_TRUE(AppTileActionsPanel::perform({Row::hide, {}, {}}, safari(), services));
    settle();
    EXPECT_TRUE(desk().application(kSafari)->hidden);

    EXPECT_TRUE(AppTileActionsPanel::perform({Row::windowGrouping, {}, {}}, safari(), services));
    EXPECT_TRUE(AppTileActionsPanel::inputsFor(safari(), services).windowsUngrouped);
    EXPECT_TRUE(AppTileActionsPanel::perform({Row::windowGrouping, {}, {}}, safari(), services));
    EXPECT_FALSE(AppTileActionsPanel::inputsFor(safari(), services).windowsUngrouped);

    EXPECT_TRUE(AppTileActionsPanel::perform({Row::quit, {}, {}}, safari(), services));
    settle();
    EXPECT_FALSE(desk().application(kSafari));
}

TEST_F(AppTileActionsPanelTest, BringAllWindowsHereGathersTheShownWindowsOntoTheCurrentDesktop) {
    // Both Safari windows on the second desktop, one of them minimized; Mail in front.
    ASSERT_TRUE(desk().setWindowSpaces(kStartPage, {5}));
    ASSERT_TRUE(desk().setWindowSpaces(1202, {5}));
    ASSERT_TRUE(desk().setWindowMinimized(kStartPage, true));
    ASSERT_TRUE(sim.platform().workspace().runningApplication(kMail)->activate(0));
    advance(1s);
    settle();
    EXPECT_TRUE(AppTileActionsPanel::perform({Row::bringHere, {}, {}}, safari(), services));
    advance(1s);
    settle();
    EXPECT_EQ(desk().window(1202)->spaces, (QList<quint64>{1})) << "to the desktop shown now";
    EXPECT_EQ(desk().window(kStartPage)->spaces, (QList<quint64>{5})) << "a minimized window stays";
    EXPECT_EQ(desk().frontmostPid(), kSafari);
}

// The now-playing service as far as the panel uses it.
class RecordingMediaService : public varomint::test::FakeMediaService {
public:
    void focusMediaPlayback(const QString& bundleIdentifier) override { focused << bundleIdentifier; }
    QStringList focused;
};

// "Focus Media" shows for an application whose scripting dictionary offers play-pause, only with
// a media service, and hands the application to it.
TEST_F(AppTileActionsPanelTest, FocusMediaShowsForAScriptablePlayerWithAMediaServiceAndFocusesIt) {
    const QString bundle = sim.sandbox() + QStringLiteral("/Safari.app");
    ASSERT_TRUE(QDir().mkpath(bundle + QStringLiteral("/Contents/Resources")));
    sim.workspace().setInstalledApplication(QStringLiteral("com.apple.Safari"), bundle);
    const auto writeDictionary = [&](const QByteArray& text) {
        QFile f(bundle + QStringLiteral("/Contents/Resources/Safari.sdef"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    const auto shows = [&] {
        const auto sections = AppTileActionsPanel::performableSections(
            AppActionsPanelRows::of(AppTileActionsPanel::inputsFor(safari(), services)), services);
        for (const auto& section : sections)
            for (const auto& entry : section.entries)
                if (entry.row == Row::focusMedia) return true;
        return false;
    };
    const auto media = std::make_shared<RecordingMediaService>();

    services.mediaService = media;
    writeDictionary("<command name=\"playpause\" code=\"hookPlPs\"/>");
    EXPECT_FALSE(shows()) << "the bundle does not load";
    sim.bundles().addBundle(platform::Bundle(bundle, {}));
    services.mediaService = nullptr;
    EXPECT_FALSE(shows()) << "no media service";
    services.mediaService = media;
    EXPECT_TRUE(shows());
    EXPECT_TRUE(AppTileActionsPanel::perform({Row::focusMedia, {}, {}}, safari(), services));
    EXPECT_EQ(media->focused, QStringList{QStringLiteral("com.apple.Safari")});

    // The dictionary is read each time the panel is built.
    writeDictionary("<command name=\"open\"/>");
    EXPECT_FALSE(shows());
}

}  // namespace
}  // namespace dockinteraction_test
