#include "tests/VaroMint_Pro/dockinteraction/FakeMenuBarCommands.h"
#include "tests/VaroMint_Pro/glance/GlanceFixture.h"

#include "Platform/process/TaskInfo.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/SimProcessInfo.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/dock/icons/AppTilePreviewRoad.h"
#include "VaroMint_Pro/dock/icons/PreviewCaptureSelection.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"

#include <QRegularExpression>

#include <limits>

namespace glance_test {
namespace {

using varomint::AppTilePreviewRoad;
using varomint::WindowPreview;

const QString kTileId = QStringLiteral("tile-com.apple.Safari");
const QRectF kTileFrame(600, 4, 64, 64);  // in the dock window

class RecordingMenuBar : public dockinteraction_test::FakeMenuBarCommands {
public:
    void prefetchSnapshot(const QString& bundleIdentifier, std::optional<qint32>) override {
        prefetched.append(bundleIdentifier);
    }
    QStringList prefetched;
};

// Captures asked for, with what was on screen and in the log at that moment.
class OrderedCaptures : public varomint::SwitcherCaptureRequests {
public:
    explicit OrderedCaptures(std::function<void()> onSchedule) : onSchedule_(std::move(onSchedule)) {}
    void scheduleCapture(const QList<quint32>& ids, Completion) override {
        requested.append(ids);
        onSchedule_();
    }
    void cancelAll() override { ++cancels; }
    QList<quint32> requested;
    int cancels = 0;

private:
    std::function<void()> onSchedule_;
};

class AppTilePreviewRoadTest : public GlanceDesk {
protected:
    AppTilePreviewRoadTest() {
        sim.platform().ownWindows().setFrame(&dockWindow, QRectF(0, 0, 1440, 72));
        registry.setWindow(&dockWindow, sim.platform().screens().mainScreen());
        registry.setFrame(kTileId, kTileFrame);
    }

    AppTilePreviewRoad::Tile tileFor(qint64 pid, const QString& bundle) {
        AppTilePreviewRoad::Tile tile;
        tile.iconId = kTileId;
        tile.bundleIdentifier = bundle;
        tile.name = QStringLiteral("Safari");
        tile.runningApp = sim.platform().workspace().runningApplication(qint32(pid));
        return tile;
    }
    std::unique_ptr<AppTilePreviewRoad> makeRoad(AppTilePreviewRoad::Tile tile) {
        AppTilePreviewRoad::Environment env;
        env.service = service.get();
        env.panel = panel.get();
        env.frameRegistry = &registry;
        env.panelScreen = sim.platform().screens().mainScreen();
        env.menuBar = &menuBar;
        env.captures = &captures;
        env.registerScrollGestures = [this] { ++gestureRegistrations; };
        env.unregisterScrollGestures = [this] { --gestureRegistrations; };
        env.resetWindowCycler = [this] { ++cyclerResets; };
        return std::make_unique<AppTilePreviewRoad>(sim.platform(), std::move(env), std::move(tile));
    }
    std::unique_ptr<AppTilePreviewRoad> safariRoad() { return makeRoad(tileFor(kSafari, QStringLiteral("com.apple.Safari"))); }

    QWidget dockWindow{nullptr, Qt::Tool | Qt::FramelessWindowHint};
    varomint::DockFrameRegistry registry{*panel};
    RecordingMenuBar menuBar;
    bool panelShownAtCapture = true;
    QStringList linesAtCapture;
    OrderedCaptures captures{[this] {
        panelShownAtCapture = panel->currentlyDisplayedID().has_value();
        linesAtCapture = logLines(QStringLiteral("["));
    }};
    int gestureRegistrations = 0;
    int cyclerResets = 0;
};

// Resting on the tile: side effects after 0.035 s, then fetch, capture of the missing images,
// and the panel, in that order, with their log lines.
TEST_F(AppTilePreviewRoadTest, AHoverLeadsThroughFetchAndCapturesToTheShownPanel) {
    set(K::previewShowProcessStats(), false);
    auto road = safariRoad();
    road->handleHover(true);
    EXPECT_TRUE(road->isHovered());
    advance(34ms);
    EXPECT_FALSE(road->sideEffectsActive());
    advance(2ms);
    EXPECT_TRUE(road->sideEffectsActive());
    EXPECT_EQ(gestureRegistrations, 1);
    EXPECT_EQ(menuBar.prefetched, QStringList{QStringLiteral("com.apple.Safari")});

    road->requestPreviews();
    advance(1s);
    ASSERT_EQ(panel->currentlyDisplayedID(), kTileId);
    ASSERT_TRUE(road->windowPreviews().has_value());
    EXPECT_EQ(road->windowPreviews()->size(), 3);
    EXPECT_FALSE(road->noWindowsTooltip());

    EXPECT_EQ(QSet<quint32>(captures.requested.begin(), captures.requested.end()),
              (QSet<quint32>{kStartPage, kDocumentation, kDownloads}));
    EXPECT_FALSE(panelShownAtCapture);
    ASSERT_EQ(linesAtCapture.filter(QStringLiteral("[DockPreview]")).size(), 1);
    EXPECT_TRUE(linesAtCapture.filter(QStringLiteral("[DockPreview]"))[0].contains(
        QRegularExpression(QStringLiteral(R"(^\[DockPreview\] fetched - count=3 ms=\d+\.\d$)"))));

    const QStringList lines = logLines(QStringLiteral("[DockPreview]")) + logLines(QStringLiteral("[Preview] showPanel"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("[DockPreview] showPanel - count=3"));
    const platform::Screen screen = *sim.platform().screens().mainScreen();
    const auto rect = [](const QRectF& r) {
        return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    EXPECT_EQ(lines[2], QStringLiteral("[Preview] showPanel - iconId=%1 screen=%2 anchor=%3 screenVisible=%4")
                            .arg(kTileId, screen.localizedName, rect(*registry.screenFrame(kTileId)), rect(screen.visibleFrame)));

    // A second request while the previews are shown does nothing.
    road->requestPreviews();
    advance(1s);
    EXPECT_EQ(logLines(QStringLiteral("[DockPreview] fetched")).size(), 1);

    // The panel asks the tile whether its anchor is still hovered.
    road->handleHover(false);
    EXPECT_FALSE(road->isPanelAnchorActive());
    EXPECT_EQ(gestureRegistrations, 0);
    EXPECT_EQ(cyclerResets, 1);
    panel->hide(false);
    advance(1s);
    EXPECT_GE(captures.cancels, 1);  // the dismissal drops the waiting captures
}

TEST_F(AppTilePreviewRoadTest, LeavingBeforeTheSideEffectsRunsNoneOfThem) {
    auto road = safariRoad();
    road->handleHover(true);
    advance(20ms);
    road->handleHover(false);
    advance(1s);
    EXPECT_FALSE(road->sideEffectsActive());
    EXPECT_TRUE(menuBar.prefetched.isEmpty());
    EXPECT_EQ(gestureRegistrations, 0);
    EXPECT_EQ(cyclerResets, 0);
}

TEST_F(AppTilePreviewRoadTest, WithoutAnchorOrWindowsNoPanelOpens) {
    {
        auto road = makeRoad(tileFor(kTextEdit, QStringLiteral("com.apple.TextEdit")));
        road->requestPreviews();
        advance(1s);
        EXPECT_TRUE(road->noWindowsTooltip());
        EXPECT_EQ(logLines(QStringLiteral("[DockPreview] fetched")).value(0).section(QLatin1Char(' '), 0, 3),
                  QStringLiteral("[DockPreview] fetched - count=0"));
        EXPECT_TRUE(logLines(QStringLiteral("[DockPreview] showPanel")).isEmpty());
    }
    registry.removeFrames(kTileId, {});
    auto road = safariRoad();
    road->requestPreviews();
    advance(1s);
    EXPECT_FALSE(panel->currentlyDisplayedID().has_value());
    EXPECT_FALSE(road->windowPreviewProcessStats().has_value());
    EXPECT_EQ(logLines(QStringLiteral("[Preview] showPanel guard FAILED")),
              QStringList{QStringLiteral("[Preview] showPanel guard FAILED - iconId=%1 panelScreen=%2 hasFrame=false")
                              .arg(kTileId, sim.platform().screens().mainScreen()->localizedName)});
}

TEST_F(AppTilePreviewRoadTest, ABoundTileShowsOnlyItsWindowAndAnIdBeyond32BitsIsNoWindow) {
    AppTilePreviewRoad::Tile bound = tileFor(kSafari, QStringLiteral("com.apple.Safari"));
    bound.windowID = kDocumentation;
    auto road = makeRoad(bound);
    road->requestPreviews();
    advance(1s);
    ASSERT_TRUE(road->windowPreviews().has_value());
    ASSERT_EQ(road->windowPreviews()->size(), 1);
    EXPECT_EQ((*road->windowPreviews())[0].windowId, kDocumentation);
    panel->hide(false);
    advance(1s);

    // Narrowed, this id would be the documentation window's.
    bound.windowID = (qint64(1) << 32) + kDocumentation;
    road->setTile(bound);
    road->requestPreviews();
    advance(1s);
    EXPECT_TRUE(road->windowPreviews()->isEmpty());
    EXPECT_TRUE(road->noWindowsTooltip());
    EXPECT_FALSE(panel->currentlyDisplayedID().has_value());
}

// A fast pointer waits 0.16 s for the side effects; while the dock scrolls they wait for the
// scrolling to end and then run at once.
TEST_F(AppTilePreviewRoadTest, SideEffectsWaitForAFastPointerAndForScrolling) {
    varomint::MagnificationCoordinator magnification;
    varomint::DockIconHoverSuppression suppression;
    AppTilePreviewRoad::Environment env;
    env.magnificationCoordinator = &magnification;
    env.hoverSuppression = &suppression;
    env.menuBar = &menuBar;
    AppTilePreviewRoad road(sim.platform(), env, tileFor(kSafari, QStringLiteral("com.apple.Safari")));

    magnification.smoothedCursorSpeed = 1200;
    road.handleHover(true);
    advance(150ms);
    EXPECT_FALSE(road.sideEffectsActive());
    advance(20ms);
    EXPECT_TRUE(road.sideEffectsActive());
    road.handleHover(false);

    suppression.noteScroll(10);
    road.handleHover(true);
    EXPECT_TRUE(suppression.hasDeferredResume(AppTilePreviewRoad::kHoverScope));
    advance(1s);
    EXPECT_TRUE(road.sideEffectsActive());
    EXPECT_EQ(menuBar.prefetched.size(), 2);
}

// A tile that goes away while its request runs leaves nothing behind: no panel, no captures.
TEST_F(AppTilePreviewRoadTest, ARequestDoesNotOutliveItsTile) {
    set(K::previewShowProcessStats(), true);  // sampling the statistics takes 0.2 s
    sim.processInfo().setTaskInfo(kSafari, platform::TaskInfo{.residentBytes = 300 << 20, .startTime = 1});
    auto road = safariRoad();
    road->handleHover(true);
    road->requestPreviews();
    advance(50ms);
    ASSERT_EQ(logLines(QStringLiteral("[DockPreview] fetched")).size(), 1);
    EXPECT_FALSE(panel->currentlyDisplayedID().has_value());
    road.reset();
    advance(1s);
    EXPECT_FALSE(panel->currentlyDisplayedID().has_value());
    EXPECT_TRUE(logLines(QStringLiteral("[DockPreview] showPanel")).isEmpty());
    EXPECT_TRUE(captures.requested.isEmpty());

    // Gone before its side effects ran: they never run.
    menuBar.prefetched.clear();
    road = safariRoad();
    road->handleHover(true);
    road.reset();
    advance(1s);
    EXPECT_TRUE(menuBar.prefetched.isEmpty());
}

TEST(PreviewCaptureSelection, TakesTheLeadingPreviewsWithoutImagesAndRealWindowNumbers) {
    const auto previews = [](std::initializer_list<qint64> ids) {
        QList<WindowPreview> list;
        for (const qint64 id : ids) {
            WindowPreview p;
            p.windowId = id;
            list.append(p);
        }
        return list;
    };
    struct Case {
        QList<WindowPreview> in;
        QList<quint32> out;
    };
    QList<WindowPreview> withImage = previews({11, 12});
    withImage[0].image = QImage(4, 4, QImage::Format_ARGB32);
    const qint64 beyond = (qint64(1) << 32) + 5;
    const Case cases[] = {
        {previews({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), {1, 2, 3, 4, 5, 6, 7, 8}},
        {withImage, {12}},
        {previews({0, -523, beyond, 7}), {7}},
        {previews({1, 2, 3, 4, 5, 6, 7, 0, 9}), {1, 2, 3, 4, 5, 6, 7}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(varomint::leadingCaptureWindowIDs(c.in), c.out);
}

}  // namespace
}  // namespace glance_test
