#include "DiscoveryFixture.h"

#include "Platform/sim/Faults.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/store/WindowRepository.h"

#include <set>

using quellarix::CapturedWindow;
using quellarix::WindowDiscovery;

namespace discoverytest {
namespace {

std::set<quint32> idsOf(const std::vector<CapturedWindow>& windows) {
    std::set<quint32> ids;
    for (const auto& w : windows) ids.insert(w.id);
    return ids;
}
std::set<quint32> idsOf(const QSet<quint32>& ids) { return {ids.begin(), ids.end()}; }

const CapturedWindow* find(const std::vector<CapturedWindow>& windows, quint32 id) {
    auto it = std::ranges::find(windows, id, &CapturedWindow::id);
    return it == windows.end() ? nullptr : &*it;
}

class DiscoveryTest : public DiscoveryFixture {
protected:
    void SetUp() override {
        DiscoveryFixture::SetUp();
        auto small = window(9002, QStringLiteral("Tool tip"), {10, 10, 99, 300});
        auto clear = window(9003, QStringLiteral("Overlay"));
        clear.alpha = 0.0;
        auto floating = window(9004, QStringLiteral("Inspector"), {900, 100, 300, 400});
        floating.subrole = QStringLiteral("AXFloatingWindow");
        auto minimized = window(9005, QStringLiteral("Parked"), {200, 200, 640, 480});
        minimized.minimized = true;
        auto unlisted = window(9006, QStringLiteral("Hidden from AXWindows"), {300, 300, 500, 400});
        unlisted.axListed = false;
        addApplication({window(9001, QStringLiteral("Report")), small, clear, floating, minimized, unlisted});
    }

    std::shared_ptr<quellarix::WindowRepository> repository = std::make_shared<quellarix::WindowRepository>();
    WindowDiscovery discovery{repository};
};

// Without screen recording only the accessibility pass runs: the acceptance tests decide.
TEST_F(DiscoveryTest, accessibilityPassKeepsOnlyAcceptedWindows) {
    denyScreenRecording();
    const auto found = run(discovery.discoverWindows(app()));
    EXPECT_EQ(idsOf(found.windows), (std::set<quint32>{9001, 9005, 9006}));
    EXPECT_TRUE(found.sckWindowIDs.isEmpty());
    EXPECT_TRUE(logged(QStringLiteral("AX discovery complete | pid=900, found=3")));
    EXPECT_FALSE(logged(QStringLiteral("SCK discovery complete")));

    const CapturedWindow* report = find(found.windows, 9001);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->title, QStringLiteral("Report"));
    EXPECT_EQ(report->ownerPID, kPid);
    EXPECT_EQ(report->ownerBundleID, QStringLiteral("com.example.editor900"));
    EXPECT_EQ(report->bounds, QRectF(100, 100, 800, 600));
    EXPECT_TRUE(report->isVisible);
    EXPECT_FALSE(report->isMinimized);
    EXPECT_EQ(report->axElement, elementOf(9001));
    EXPECT_EQ(report->appAxElement, sim.platform().ax().createApplication(qint32(kPid)));
    EXPECT_TRUE(report->closeButton.has_value());
    EXPECT_EQ(report->subrole, QStringLiteral("AXStandardWindow"));
    EXPECT_TRUE(report->owningDisplayID.has_value());
    EXPECT_EQ(report->creationTime, sim.platform().clock().now());

    const CapturedWindow* parked = find(found.windows, 9005);
    ASSERT_NE(parked, nullptr);
    EXPECT_TRUE(parked->isMinimized);
    EXPECT_FALSE(parked->isVisible);
}

// ScreenCaptureKit's pass takes every eligible on-screen window that has an accessibility
// window with controls in "AXWindows"; all their ids come back; the accessibility pass adds
// what it cannot see: the minimized window, and the unlisted one through its remote token.
TEST_F(DiscoveryTest, screenCaptureKitPassThenAccessibilityPass) {
    const auto found = run(discovery.discoverWindows(app()));
    EXPECT_EQ(idsOf(found.sckWindowIDs), (std::set<quint32>{9001, 9003, 9004, 9006}));
    EXPECT_EQ(idsOf(found.windows), (std::set<quint32>{9001, 9003, 9004, 9005, 9006}));
    EXPECT_TRUE(logged(QStringLiteral("SCK discovery complete | pid=900, found=3")));
    EXPECT_TRUE(logged(QStringLiteral("SCK window rejected | id=9002, app=Editor, pid=900, title=Tool tip")));
    EXPECT_TRUE(logged(QStringLiteral("AX discovery complete | pid=900, found=2")));
    const CapturedWindow* report = find(found.windows, 9001);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->axElement, elementOf(9001));
    EXPECT_EQ(report->bounds, QRectF(100, 100, 800, 600));
}

TEST_F(DiscoveryTest, aMatchWithoutWindowControlsIsLeftOutButItsIdReturned) {
    auto bare = window(9007, QStringLiteral("Kiosk"), {50, 700, 400, 300});
    bare.hasCloseButton = false;
    bare.hasMinimizeButton = false;
    auto minimizeOnly = window(9008, QStringLiteral("Player"), {500, 700, 400, 300});
    minimizeOnly.hasCloseButton = false;
    sim.desktop().openWindow(kPid, bare);
    sim.desktop().openWindow(kPid, minimizeOnly);
    const auto found = run(discovery.discoverWindows(app()));
    EXPECT_TRUE(found.sckWindowIDs.contains(9007));
    EXPECT_TRUE(found.sckWindowIDs.contains(9008));
    const CapturedWindow* player = find(found.windows, 9008);
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->closeButton.has_value());
}

TEST_F(DiscoveryTest, headlessNeverAsksScreenCaptureKit) {
    quellarix::globalHeadless = true;
    sim.faults().on(QStringLiteral("shareableContent.get")).hang();
    const auto start = sim.platform().clock().uptime();
    const auto found = run(discovery.discoverWindows(app()));
    EXPECT_TRUE(found.sckWindowIDs.isEmpty());
    EXPECT_EQ(idsOf(found.windows), (std::set<quint32>{9001, 9005, 9006}));
    EXPECT_LT(sim.platform().clock().uptime() - start, std::chrono::nanoseconds(1s)) << "no fetch waited on";
}

TEST_F(DiscoveryTest, aHungShareableContentFetchEndsAfterTenSeconds) {
    sim.faults().on(QStringLiteral("shareableContent.get")).hang();
    auto handle = platform::spawn(sim.platform().executor().main(), discovery.discoverWindows(app()));
    sim.exec().advance(9900ms);
    EXPECT_FALSE(handle.isDone());
    sim.exec().advance(200ms);
    sim.exec().runUntilIdle();
    ASSERT_TRUE(handle.isDone());
    const auto found = *handle.value();
    EXPECT_TRUE(found.sckWindowIDs.isEmpty());
    EXPECT_EQ(idsOf(found.windows), (std::set<quint32>{9001, 9005, 9006}));
    EXPECT_FALSE(logged(QStringLiteral("SCK discovery complete")));
    sim.faults().releaseHangs();
}

TEST_F(DiscoveryTest, prefetchedContentServesTheScanUntilCleared) {
    run(discovery.prefetchSharedContent());
    EXPECT_TRUE(discovery.hasSharedContent());
    WindowDiscovery copy = discovery;
    sim.faults().on(QStringLiteral("shareableContent.get")).hang();
    const auto found = run(copy.discoverWindows(app()));
    EXPECT_EQ(idsOf(found.sckWindowIDs), (std::set<quint32>{9001, 9003, 9004, 9006})) << "no second fetch";
    copy.clearSharedContent();
    EXPECT_FALSE(discovery.hasSharedContent()) << "copies share the cache";
    sim.faults().releaseHangs();
}

TEST_F(DiscoveryTest, prefetchDoesNothingWithoutScreenRecording) {
    denyScreenRecording();
    run(discovery.prefetchSharedContent());
    EXPECT_FALSE(discovery.hasSharedContent());
}

TEST_F(DiscoveryTest, discoverNewAnswersFromTheWindowServerWhenEverythingIsStored) {
    const auto first = run(discovery.discoverWindows(app()));
    quellarix::WindowSet set(first.windows.begin(), first.windows.end());
    repository->merge(qint32(kPid), set);

    sim.desktop().setApplicationResponsive(kPid, false);  // any accessibility call would now wait
    const auto before = sim.platform().clock().uptime();
    const auto fresh = run(discovery.discoverNew(app()));
    EXPECT_TRUE(fresh.empty());
    EXPECT_EQ(sim.platform().clock().uptime(), before);
    EXPECT_TRUE(logged(QStringLiteral("discoverNew fast-path: no uncached eligible CG IDs | pid=900, cached=5")));
}

TEST_F(DiscoveryTest, discoverNewBuildsOnlyTheUnstoredWindows) {
    denyScreenRecording();
    const auto first = run(discovery.discoverWindows(app()));
    repository->merge(qint32(kPid), quellarix::WindowSet(first.windows.begin(), first.windows.end()));
    sim.desktop().openWindow(kPid, window(9010, QStringLiteral("New"), {400, 150, 700, 500}));
    const auto fresh = run(discovery.discoverNew(app()));
    EXPECT_EQ(idsOf(fresh), (std::set<quint32>{9010}));
    EXPECT_TRUE(logged(QStringLiteral("AX new-window discovery complete | pid=900, found=1")));
}

TEST_F(DiscoveryTest, discoverNewWithoutEligibleWindowsStillAsksAccessibility) {
    addApplication({window(9601, QStringLiteral("Tiny"), {0, 0, 50, 50})}, 901);
    sim.desktop().setApplicationResponsive(901, false);
    const auto before = sim.platform().clock().uptime();
    const auto fresh = run(discovery.discoverNew(app(901)));
    EXPECT_TRUE(fresh.empty());
    EXPECT_GT(sim.platform().clock().uptime(), before) << "the accessibility collection ran";
    EXPECT_FALSE(logged(QStringLiteral("discoverNew fast-path: no uncached eligible CG IDs")));
}

TEST_F(DiscoveryTest, rediscoveryKeepsTheStoredTimesAndPreview) {
    denyScreenRecording();
    const auto first = run(discovery.discoverWindows(app()));
    repository->merge(qint32(kPid), quellarix::WindowSet(first.windows.begin(), first.windows.end()));
    const QDateTime seen = find(first.windows, 9001)->creationTime;
    QImage preview(4, 4, QImage::Format_ARGB32);
    repository->storePreview(preview, 9001);
    sim.exec().advance(5s);

    const auto again = run(discovery.discoverWindows(app()));
    const CapturedWindow* report = find(again.windows, 9001);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->creationTime, seen);
    EXPECT_EQ(report->lastInteractionTime, seen);
    EXPECT_TRUE(report->cachedPreview.has_value());
}

TEST_F(DiscoveryTest, resolveWindowBuildsAWindowTheStoreLacks) {
    const auto resolved = run(discovery.resolveWindow(9006));
    ASSERT_TRUE(resolved.has_value());
    EXPECT_EQ(resolved->id, 9006u);
    EXPECT_EQ(resolved->axElement, elementOf(9006));
    EXPECT_EQ(resolved->ownerPID, kPid);

    EXPECT_FALSE(run(discovery.resolveWindow(424242)).has_value()) << "no such window";
    repository->addExcludedPID(qint32(kPid));
    EXPECT_FALSE(run(discovery.resolveWindow(9001)).has_value()) << "excluded process";
    repository->removeExcludedPID(qint32(kPid));
    repository->setIgnoredPIDs({qint32(kPid)});
    EXPECT_FALSE(run(discovery.resolveWindow(9001)).has_value()) << "ignored process";
}

TEST(SCWindowEligibilityTest, onScreenLayerZeroAtLeast100Square) {
    const struct {
        const char* name;
        QRectF frame;
        bool onScreen;
        qint64 layer;
        bool eligible;
    } cases[] = {
        {"100 × 100", {0, 0, 100, 100}, true, 0, true},
        {"99 wide", {0, 0, 99, 600}, true, 0, false},
        {"99 high", {0, 0, 600, 99}, true, 0, false},
        {"off screen", {0, 0, 800, 600}, false, 0, false},
        {"layer 3", {0, 0, 800, 600}, true, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SCWindow w;
        w.windowID = 1;
        w.frame = c.frame;
        w.isOnScreen = c.onScreen;
        w.windowLayer = c.layer;
        EXPECT_EQ(WindowDiscovery::isEligibleSCWindow(w), c.eligible);
    }
}

TEST_F(DiscoveryTest, matchingPrefersTheOwnIdThenTitleThenGeometryWithinTenPoints) {
    auto twin = window(9020, QStringLiteral("Report"), {1000, 100, 800, 600});
    sim.desktop().openWindow(kPid, twin);
    const QList<platform::AXElement> elements{elementOf(9020), elementOf(9001)};

    platform::SCWindow byId;
    byId.windowID = 9001;
    byId.title = QStringLiteral("Report");
    EXPECT_EQ(WindowDiscovery::matchAXWindow(byId, elements), elementOf(9001)) << "own id beats an earlier title match";

    platform::SCWindow byTitle;
    byTitle.windowID = 1;
    byTitle.title = QStringLiteral("report");
    EXPECT_EQ(WindowDiscovery::matchAXWindow(byTitle, elements), elementOf(9020)) << "first likeness in list order";

    const struct {
        const char* name;
        QRectF frame;
        bool matches;
    } geometry[] = {
        {"10 off on every side", {110, 90, 810, 590}, true},
        {"10.5 off in x", {110.5, 100, 800, 600}, false},
        {"10.5 off in height", {100, 100, 800, 610.5}, false},
    };
    for (const auto& g : geometry) {
        SCOPED_TRACE(g.name);
        platform::SCWindow byFrame;
        byFrame.windowID = 2;
        byFrame.frame = g.frame;
        const auto match = WindowDiscovery::matchAXWindow(byFrame, elements);
        EXPECT_EQ(match == elementOf(9001), g.matches);
    }
}

}  // namespace
}  // namespace discoverytest
