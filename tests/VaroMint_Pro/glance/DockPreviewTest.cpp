#include "GlanceFixture.h"

#include "Platform/process/TaskInfo.h"
#include "Platform/sim/SimProcessInfo.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewSource.h"
#include "VaroMint_Pro/previews/dock/DockLiveWindowPreviewView.h"
#include "VaroMint_Pro/previews/dock/SystemDockPreviewHover.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

namespace glance_test {
namespace {

constexpr qint64 kDock = 290;  // the scenario's system Dock

using varomint::DockLiveWindowPreviewSource;
using varomint::DockLiveWindowPreviewView;
using varomint::SystemDockPreviewHover;
using varomint::WindowPreview;

QSet<qint64> idSet(const QList<WindowPreview>& previews) {
    QSet<qint64> ids;
    for (const WindowPreview& p : previews) ids.insert(p.windowId);
    return ids;
}

class DockPreviewTest : public GlanceDesk {
protected:
    DockLiveWindowPreviewSource sourceFor(qint64 pid) {
        DockLiveWindowPreviewSource source;
        source.panel.varoMintService = service.get();
        source.panel.runningApp = sim.platform().workspace().runningApplication(qint32(pid));
        source.panel.appName = QStringLiteral("Safari");
        source.captures = &captures;
        source.onPreviewsChanged = [this](const QList<WindowPreview>& previews) {
            reported.push_back(previews);
            return iconTakesOver;
        };
        source.onDismiss = [this] { ++dismissals; };
        return source;
    }

    SimulatedCaptures captures{sim.platform(), windowLibrary()};
    std::vector<QList<WindowPreview>> reported;
    bool iconTakesOver = false;
    int dismissals = 0;
};

TEST_F(DockPreviewTest, TheSourceReadsTheApplicationsLiveWindows) {
    DockLiveWindowPreviewSource source = sourceFor(kSafari);
    EXPECT_EQ(idSet(source.readPreviews()), (QSet<qint64>{kStartPage, kDocumentation, kDownloads}));
    source.boundWindowID = kDocumentation;  // a tile bound to one window
    EXPECT_EQ(idSet(source.readPreviews()), QSet<qint64>{kDocumentation});
    source.panel.runningApp = nullptr;
    EXPECT_TRUE(source.readPreviews().isEmpty());

    varomint::PreviewService idle{windowLibrary(), screenMemory};  // not tracking
    DockLiveWindowPreviewSource untracked = sourceFor(kSafari);
    untracked.panel.varoMintService = &idle;
    EXPECT_TRUE(untracked.readPreviews().isEmpty());

    const varomint::WindowPreviewPanelInputs in = sourceFor(kSafari).panelInputs({});
    EXPECT_EQ(in.configuration.context, varomint::PreviewContext::dockPreview);
    EXPECT_DOUBLE_EQ(in.compactWidth, 240);
    EXPECT_EQ(in.layout, varomint::WindowPreviewPanelLayout::strip);
    EXPECT_TRUE(in.showsHeader);
    EXPECT_FALSE(in.maxViewportWidth.has_value());
    EXPECT_FALSE(in.selectedWindowId.has_value());
}

TEST_F(DockPreviewTest, CardsOfRealWindowsAreCapturedAndPlaceholdersAreNot) {
    const DockLiveWindowPreviewSource source = sourceFor(kSafari);
    const varomint::WindowPreviewPanelCallbacks callbacks = source.panelCallbacks();
    callbacks.onCardAppeared(-kTextEdit);
    callbacks.onCardAppeared(qint64(kStartPage));
    EXPECT_EQ(captures.requested, QList<quint32>{kStartPage});
    // Asking for fresh previews reports them to the icon.
    EXPECT_EQ(callbacks.onRefreshPreviews().size(), 3);
    ASSERT_EQ(reported.size(), 1u);
}

TEST_F(DockPreviewTest, TheOpenPanelFollowsTheWindowsAndClosesWhenTheLastGoes) {
    DockLiveWindowPreviewView view(sourceFor(kTerminal), {});
    ASSERT_EQ(reported.size(), 1u);  // appearance
    EXPECT_EQ(idSet(reported[0]), QSet<qint64>{kShell});
    EXPECT_EQ(view.model().visibleWindowIds(), QList<qint64>{kShell});

    platform::sim::WindowState second;
    second.title = QStringLiteral("second");
    second.frame = QRectF(100, 100, 400, 300);
    ASSERT_TRUE(sim.desktop().openWindow(kTerminal, second));
    advance(2s);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1].size(), 2);
    EXPECT_EQ(view.model().visibleWindowIds().size(), 2);

    // The icon taking over keeps the panel; otherwise an empty list closes it.
    for (const WindowPreview& p : reported[1]) sim.desktop().closeWindow(quint32(p.windowId));
    advance(2s);
    EXPECT_TRUE(reported.back().isEmpty());
    EXPECT_EQ(dismissals, 1);
}

TEST_F(DockPreviewTest, ABoundTileClosesWithItsWindowUnlessTheIconTakesOver) {
    iconTakesOver = true;
    DockLiveWindowPreviewSource source = sourceFor(kSafari);
    source.boundWindowID = kDownloads;
    DockLiveWindowPreviewView view(source, {});
    EXPECT_EQ(view.model().visibleWindowIds(), QList<qint64>{kDownloads});
    sim.desktop().closeWindow(kDownloads);
    advance(2s);
    EXPECT_TRUE(reported.back().isEmpty());
    EXPECT_EQ(dismissals, 0);
}

// The pointer resting on a system Dock item shows that application's previews, images included.
TEST_F(DockPreviewTest, HoveringADockItemShowsItsApplicationsPreviews) {
    set(K::enableWindowPreviews(), true);
    SystemDockPreviewHover hover(*service, sim.platform(), *panel);  // the service's capture queue
    hover.layoutItems(hover.readItems());
    QStringList keys;
    for (const auto& item : hover.items()) keys.append(item.id);
    // Music is kept in the Dock but not running: no previews to show for it.
    EXPECT_EQ(keys, (QStringList{QStringLiteral("com.apple.finder"), QStringLiteral("com.apple.mail"),
                                 QStringLiteral("com.apple.Safari"), QStringLiteral("com.apple.Terminal"),
                                 QStringLiteral("com.apple.TextEdit")}));
    const std::optional<QRectF> safari = hover.registry().screenFrame(QStringLiteral("com.apple.Safari"));
    ASSERT_TRUE(safari.has_value());

    hover.start();
    sim.input().moveTo(safari->center());
    advance(250ms);  // away from the Dock the pointer is looked for less often
    EXPECT_FALSE(panel->currentlyDisplayedID().has_value());  // not rested yet
    advance(50ms);
    ASSERT_EQ(panel->currentlyDisplayedID(), QStringLiteral("dock-preview-com.apple.Safari"));
    EXPECT_EQ(hover.shownItemId(), QStringLiteral("com.apple.Safari"));
    EXPECT_EQ(panel->currentAnchorFrameKey(), QStringLiteral("com.apple.Safari"));

    auto* shown = panel->hostingController()->findChild<DockLiveWindowPreviewView*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(idSet(shown->model().visiblePreviews()), (QSet<qint64>{kStartPage, kDocumentation, kDownloads}));
    advance(500ms);
    for (const WindowPreview& p : shown->model().visiblePreviews()) {
        ASSERT_TRUE(p.image.has_value()) << p.windowId;
        EXPECT_FALSE(p.image->isNull());
    }

    // Resting on the next item moves the panel to it.
    const std::optional<QRectF> terminal = hover.registry().screenFrame(QStringLiteral("com.apple.Terminal"));
    ASSERT_TRUE(terminal.has_value());
    sim.input().moveTo(terminal->center());
    advance(300ms);
    EXPECT_EQ(hover.shownItemId(), QStringLiteral("com.apple.Terminal"));
    hover.stop();
}

// The pointer is looked at only while the previews are on and a system Dock runs; both are
// followed as they change, and switching the previews off takes their panel away.
TEST_F(DockPreviewTest, TheHoverFollowsThePreviewSettingAndTheDocksPresence) {
    SystemDockPreviewHover hover(*service, sim.platform(), *panel);
    hover.layoutItems(hover.readItems());
    const std::optional<QRectF> safari = hover.registry().screenFrame(QStringLiteral("com.apple.Safari"));
    ASSERT_TRUE(safari.has_value());
    const QString shown = QStringLiteral("dock-preview-com.apple.Safari");

    hover.start();  // "enableWindowPreviews" is off by default
    EXPECT_FALSE(hover.isPolling());
    sim.input().moveTo(safari->center());
    advance(1s);
    EXPECT_FALSE(panel->currentlyDisplayedID().has_value());

    set(K::enableWindowPreviews(), true);
    settle();
    EXPECT_TRUE(hover.isPolling());
    advance(400ms);
    EXPECT_EQ(panel->currentlyDisplayedID(), shown);

    set(K::enableWindowPreviews(), false);
    settle();
    EXPECT_FALSE(hover.isPolling());
    advance(1s);
    EXPECT_FALSE(panel->currentlyDisplayedID().has_value()) << "the panel goes with the previews";

    // Without a system Dock (as on X11) nothing is polled until one starts.
    set(K::enableWindowPreviews(), true);
    settle();
    const std::optional<platform::sim::ApplicationState> dock = sim.desktop().application(kDock);
    ASSERT_TRUE(dock.has_value());
    ASSERT_TRUE(sim.desktop().terminateApplication(kDock));
    advance(1s);
    EXPECT_FALSE(hover.isPolling());
    EXPECT_FALSE(panel->currentlyDisplayedID().has_value());
    ASSERT_TRUE(sim.desktop().launchApplication(*dock));
    settle();
    EXPECT_TRUE(hover.isPolling());
    hover.stop();
    EXPECT_FALSE(hover.isPolling());
}

TEST_F(DockPreviewTest, WithProcessStatisticsOnThePanelShowsTheFiguresTakenBeforeIt) {
    set(K::enableWindowPreviews(), true);
    set(K::previewShowProcessStats(), true);
    const auto counters = [](quint64 cpuMs, quint64 resident) {
        return platform::TaskInfo{.totalUserNanoseconds = cpuMs * 1'000'000, .residentBytes = resident, .startTime = 1};
    };
    sim.processInfo().setTaskInfo(kSafari, counters(1000, 300 << 20));
    SystemDockPreviewHover hover(*service, sim.platform(), *panel);
    hover.layoutItems(hover.readItems());
    const std::optional<QRectF> safari = hover.registry().screenFrame(QStringLiteral("com.apple.Safari"));
    ASSERT_TRUE(safari.has_value());
    hover.start();
    sim.input().moveTo(safari->center());
    advance(300ms);
    EXPECT_FALSE(panel->currentlyDisplayedID().has_value()) << "shown only once the figures are in";
    sim.processInfo().setTaskInfo(kSafari, counters(1050, 320 << 20));
    advance(250ms);
    ASSERT_EQ(panel->currentlyDisplayedID(), QStringLiteral("dock-preview-com.apple.Safari"));
    auto* shown = panel->hostingController()->findChild<DockLiveWindowPreviewView*>();
    ASSERT_NE(shown, nullptr);
    const std::optional<varomint::ProcessStats> stats = shown->model().inputs().prefetchedProcessStats;
    ASSERT_TRUE(stats.has_value());
    EXPECT_NEAR(stats->cpuPercent, 25.0, 1e-9);
    EXPECT_EQ(stats->memoryBytes, qint64(320) << 20);

    // Moved on while sampling: nothing is shown for the item left behind.
    panel->hide(false);
    sim.input().moveTo({safari->center().x(), safari->bottom() + 300});
    advance(500ms);
    sim.input().moveTo(safari->center());
    advance(120ms);
    sim.input().moveTo({safari->center().x(), safari->bottom() + 300});
    advance(500ms);
    EXPECT_FALSE(panel->currentlyDisplayedID().has_value());
    hover.stop();
}

}  // namespace
}  // namespace glance_test
