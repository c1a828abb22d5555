#include "Quellarix/store/WindowRepository.h"

#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/Logger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using namespace std::chrono_literals;
using quellarix::CapturedWindow;
using quellarix::ChangeReport;
using quellarix::Logger;
using quellarix::WindowRepository;
using quellarix::WindowSet;

constexpr qint32 kPID = 501;

struct LogLine {
    QString message;
    std::optional<QString> detail;
};

// A fresh store on virtual time, with the library logger captured.
class WindowRepositoryTest : public ::testing::Test {
protected:
    WindowRepositoryTest() : sim(platform::sim::Scenario{}), repo(sim.platform()) {
        Logger::setEnabled(true);
        Logger::setHandler([this](Logger::Level, const QString& message, const std::optional<QString>& detail) {
            lines.push_back({message, detail});
        });
    }
    ~WindowRepositoryTest() override {
        Logger::setHandler({});
        Logger::setEnabled(false);
    }

    QDateTime now() { return sim.platform().clock().now(); }

    CapturedWindow window(quint32 id, quint64 element = 0) {
        CapturedWindow w;
        w.id = id;
        w.ownerPID = kPID;
        w.title = QStringLiteral("Window %1").arg(id);
        w.bounds = QRectF(10, 20, 300, 200);
        w.isVisible = true;
        w.axElement = platform::AXElement(kPID, element ? element : id * 10);
        w.appAxElement = platform::AXElement(kPID, 1);
        w.lastInteractionTime = now();
        w.creationTime = now();
        return w;
    }

    std::vector<LogLine> linesWith(const QString& message) const {
        std::vector<LogLine> found;
        for (const LogLine& line : lines)
            if (line.message == message) found.push_back(line);
        return found;
    }

    std::optional<CapturedWindow> stored(quint32 id) const {
        for (const CapturedWindow& w : repo.windows(kPID))
            if (w.id == id) return w;
        return std::nullopt;
    }

    platform::test::SimScope sim;
    WindowRepository repo;
    std::vector<LogLine> lines;
};

std::vector<quint32> ids(const WindowSet& set) {
    std::vector<quint32> out;
    for (const CapturedWindow& w : set) out.push_back(w.id);
    std::sort(out.begin(), out.end());
    return out;
}

// --- Merge ---

TEST_F(WindowRepositoryTest, EmptyPassCreatesAnEmptyEntryAndReportsNothing) {
    const ChangeReport report = repo.merge(kPID, {});
    EXPECT_FALSE(report.hasChanges());
    EXPECT_EQ(repo.entryPIDs(), std::vector<qint32>{kPID});
    EXPECT_TRUE(repo.trackedPIDs().empty());
    const auto result = linesWith(QStringLiteral("Store merge result"));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].detail, QStringLiteral("pid=501, old=0, discovered=0, merged=0"));
    EXPECT_TRUE(linesWith(QStringLiteral("Repository updated")).empty());
}

TEST_F(WindowRepositoryTest, NewWindowsAreAddedAndLogged) {
    const ChangeReport report = repo.merge(kPID, {window(1), window(2)});
    EXPECT_EQ(ids(report.added), (std::vector<quint32>{1, 2}));
    EXPECT_TRUE(report.removed.empty());
    const auto updated = linesWith(QStringLiteral("Repository updated"));
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0].detail, QStringLiteral("pid=501, added=2, removed=0, modified=0"));
}

TEST_F(WindowRepositoryTest, WindowMissingFromAPassStaysStored) {
    repo.merge(kPID, {window(1), window(2)});
    const ChangeReport report = repo.merge(kPID, {window(1)});
    EXPECT_TRUE(report.removed.empty());
    EXPECT_EQ(repo.windows(kPID).size(), 2u);
}

TEST_F(WindowRepositoryTest, IgnoredOrExcludedPIDIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(WindowRepository&)> configure;
    };
    const Case cases[] = {
        {"ignored", [](WindowRepository& r) { r.setIgnoredPIDs({kPID}); }},
        {"excluded", [](WindowRepository& r) { r.addExcludedPID(kPID); }},
    };
    for (const Case& c : cases) {
        WindowRepository store(sim.platform());
        c.configure(store);
        EXPECT_TRUE(store.isIgnoredOrExcluded(kPID)) << c.name;
        EXPECT_FALSE(store.merge(kPID, {window(1)}).hasChanges()) << c.name;
        EXPECT_TRUE(store.entryPIDs().empty()) << c.name;
    }
}

TEST_F(WindowRepositoryTest, CreationTimeSurvivesWhileTheElementStays) {
    const QDateTime firstSeen = now();
    repo.merge(kPID, {window(1)});
    sim.exec().advance(5s);
    repo.merge(kPID, {window(1)});
    EXPECT_EQ(stored(1)->creationTime, firstSeen);
    EXPECT_EQ(stored(1)->lastInteractionTime, now());
}

TEST_F(WindowRepositoryTest, ARediscoveredWindowTakesOverEverythingThePassRead) {
    CapturedWindow first = window(1);
    first.ownerBundleID = QStringLiteral("com.example.old");
    first.subrole = QStringLiteral("AXStandardWindow");
    repo.merge(kPID, {first});
    sim.exec().advance(5s);

    CapturedWindow pass = window(1);
    pass.title = QStringLiteral("Renamed");
    pass.ownerBundleID = QStringLiteral("com.example.new");
    pass.bounds = QRectF(1, 2, 3, 4);
    pass.isMinimized = pass.isFullscreen = pass.isOwnerHidden = true;
    pass.isVisible = false;
    pass.owningDisplayID = 7;
    pass.desktopSpace = 3;
    pass.appAxElement = platform::AXElement(kPID, 2);
    pass.closeButton = platform::AXElement(kPID, 3);
    pass.subrole = QStringLiteral("AXDialog");
    repo.merge(kPID, {pass});

    const CapturedWindow w = *stored(1);
    EXPECT_EQ(w.title, pass.title);
    EXPECT_EQ(w.ownerBundleID, pass.ownerBundleID);
    EXPECT_EQ(w.bounds, pass.bounds);
    EXPECT_EQ(std::tuple(w.isMinimized, w.isFullscreen, w.isOwnerHidden, w.isVisible),
              std::tuple(true, true, true, false));
    EXPECT_EQ(w.owningDisplayID, pass.owningDisplayID);
    EXPECT_EQ(w.desktopSpace, pass.desktopSpace);
    EXPECT_EQ(w.lastInteractionTime, pass.lastInteractionTime);
    EXPECT_EQ(w.creationTime, first.creationTime);
    EXPECT_EQ(w.appAxElement, pass.appAxElement);
    EXPECT_EQ(w.closeButton, pass.closeButton);
    EXPECT_EQ(w.subrole, pass.subrole);
}

TEST_F(WindowRepositoryTest, NewElementKeepsLaterInteractionButTakesDiscoveredCreation) {
    CapturedWindow first = window(1, 10);
    first.lastInteractionTime = now().addSecs(60);  // touched later than the next pass saw
    repo.merge(kPID, {first});
    sim.exec().advance(5s);
    const CapturedWindow rediscovered = window(1, 11);
    repo.merge(kPID, {rediscovered});

    const auto w = stored(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->axElement, rediscovered.axElement);
    EXPECT_EQ(w->lastInteractionTime, first.lastInteractionTime);
    EXPECT_EQ(w->creationTime, rediscovered.creationTime);
    EXPECT_EQ(repo.windows(kPID).size(), 1u);
}

TEST_F(WindowRepositoryTest, StoredPreviewSurvivesAPassWithoutOne) {
    repo.merge(kPID, {window(1)});
    const QImage image(8, 8, QImage::Format_ARGB32);
    repo.storePreview(image, 1);
    const QDateTime storedAt = now();
    sim.exec().advance(2s);

    struct Case {
        const char* name;
        bool laterStoredInteraction;
    };
    for (const Case c : {Case{"plain", false}, Case{"stored interaction later", true}}) {
        if (c.laterStoredInteraction) repo.markInteraction(1, kPID);
        CapturedWindow pass = window(1);
        pass.lastInteractionTime = now().addSecs(-10);
        repo.merge(kPID, {pass});
        const auto w = stored(1);
        ASSERT_TRUE(w && w->cachedPreview) << c.name;
        EXPECT_EQ(w->cachedPreview->cacheKey(), image.cacheKey()) << c.name;
        EXPECT_EQ(w->previewTimestamp, storedAt) << c.name;
    }
}

TEST_F(WindowRepositoryTest, APassReportsExactlyTheWindowsItAddsOrChanges) {
    repo.merge(kPID, {window(1), window(2), window(3), window(5, 50)});
    const QDateTime firstSeen = now();
    sim.exec().advance(5s);

    CapturedWindow renamed = window(1);
    renamed.title = QStringLiteral("Renamed");
    CapturedWindow recreated = window(5, 51);  // a new element, moved
    recreated.bounds.translate(40, 0);
    // 2 comes back unchanged but for its interaction time, 3 is missing, 4 is new.
    const ChangeReport report = repo.merge(kPID, {renamed, window(2), window(4), recreated});

    EXPECT_EQ(ids(report.added), std::vector<quint32>{4});
    EXPECT_EQ(ids(report.modified), (std::vector<quint32>{1, 5}));
    EXPECT_TRUE(report.removed.empty());
    for (const CapturedWindow& w : report.modified) {
        const auto current = stored(w.id);
        ASSERT_TRUE(current) << w.id;
        // The report holds the stored result, not the pass's copy.
        EXPECT_EQ(w.axElement, current->axElement) << w.id;
        EXPECT_EQ(w.creationTime, current->creationTime) << w.id;
        EXPECT_EQ(w.title, current->title) << w.id;
    }
    EXPECT_EQ(stored(1)->title, QStringLiteral("Renamed"));
    EXPECT_EQ(stored(1)->creationTime, firstSeen);
    EXPECT_EQ(stored(5)->axElement, recreated.axElement);
    EXPECT_EQ(stored(5)->creationTime, recreated.creationTime);
    EXPECT_EQ(stored(2)->lastInteractionTime, now());
    EXPECT_TRUE(stored(3));
    EXPECT_EQ(repo.windows(kPID).size(), 5u);
}

TEST_F(WindowRepositoryTest, AnIDHeldTwiceOnEitherSideEndsAsOneReportedWindow) {
    CapturedWindow renamed = window(1, 10);
    renamed.title = QStringLiteral("Renamed");
    struct Case {
        const char* name;
        std::vector<CapturedWindow> before;  // written as they are, a set may hold one id twice
        WindowSet pass;
    };
    const Case cases[] = {
        {"twice in a pass, new", {}, {window(1, 10), window(1, 11)}},
        {"twice in a pass, stored", {window(1, 10)}, {renamed, window(1, 11)}},
        {"twice in the store", {window(1, 10), window(1, 11)}, {renamed}},
    };
    for (const Case& c : cases) {
        WindowRepository store(sim.platform());
        store.updateWindows(kPID, [&c](WindowSet& set) { set.insert(c.before.begin(), c.before.end()); });
        const ChangeReport report = store.merge(kPID, c.pass);

        const auto after = store.windows(kPID);
        ASSERT_EQ(after.size(), 1u) << c.name;
        const CapturedWindow& kept = after.front();
        const WindowSet& reported = c.before.empty() ? report.added : report.modified;
        const bool changed = c.before.empty() || kept.title != c.before.front().title;
        ASSERT_EQ(reported.size(), changed ? 1u : 0u) << c.name;
        if (changed) {
            EXPECT_EQ(reported.begin()->axElement, kept.axElement) << c.name;
        }
        EXPECT_EQ(report.added.size() + report.modified.size(), reported.size()) << c.name;
        EXPECT_TRUE(report.removed.empty()) << c.name;
    }
}

// --- Difference ---

TEST_F(WindowRepositoryTest, OnlyTitleFlagsAndBoundsCountAsModification) {
    struct Case {
        const char* name;
        std::function<void(CapturedWindow&)> change;
        bool modified;
    };
    const Case cases[] = {
        {"title", [](CapturedWindow& w) { w.title = QStringLiteral("Renamed"); }, true},
        {"title gone", [](CapturedWindow& w) { w.title.reset(); }, true},
        {"minimized", [](CapturedWindow& w) { w.isMinimized = true; }, true},
        {"full screen", [](CapturedWindow& w) { w.isFullscreen = true; }, true},
        {"owner hidden", [](CapturedWindow& w) { w.isOwnerHidden = true; }, true},
        {"visible", [](CapturedWindow& w) { w.isVisible = false; }, true},
        {"bounds", [](CapturedWindow& w) { w.bounds.translate(1, 0); }, true},
        {"bounds by a hair", [](CapturedWindow& w) { w.bounds.setWidth(w.bounds.width() + 1e-9); }, true},
        {"space", [](CapturedWindow& w) { w.desktopSpace = 7; }, false},
        {"display", [](CapturedWindow& w) { w.owningDisplayID = 2; }, false},
        {"subrole", [](CapturedWindow& w) { w.subrole = QStringLiteral("AXDialog"); }, false},
        {"element", [](CapturedWindow& w) { w.axElement = platform::AXElement(kPID, 999); }, false},
        {"interaction", [](CapturedWindow& w) { w.lastInteractionTime = w.lastInteractionTime.addSecs(9); }, false},
        {"preview", [](CapturedWindow& w) { w.cachedPreview = QImage(2, 2, QImage::Format_ARGB32); }, false},
    };
    for (const Case& c : cases) {
        const CapturedWindow before = window(1);
        CapturedWindow after = before;
        c.change(after);
        const ChangeReport report = WindowRepository::diff({before, window(2)}, {after, window(3)});
        EXPECT_EQ(report.modified.size(), c.modified ? 1u : 0u) << c.name;
        EXPECT_EQ(ids(report.added), std::vector<quint32>{3}) << c.name;
        EXPECT_EQ(report.removed, (std::unordered_set<quint32>{2})) << c.name;
    }
}

TEST_F(WindowRepositoryTest, UpdateWindowsReportsTheTransformAndCreatesTheEntry) {
    const ChangeReport added = repo.updateWindows(kPID, [this](WindowSet& set) { set.insert(window(4)); });
    EXPECT_EQ(ids(added.added), std::vector<quint32>{4});

    const ChangeReport minimized = repo.updateWindows(kPID, [](WindowSet& set) {
        CapturedWindow w = *set.begin();
        set.erase(set.begin());
        w.isMinimized = true;
        set.insert(w);
    });
    EXPECT_EQ(ids(minimized.modified), std::vector<quint32>{4});
    EXPECT_FALSE(repo.updateWindows(kPID, [](WindowSet&) {}).hasChanges());
}

// --- Suppression ---

TEST_F(WindowRepositoryTest, SuppressionHoldsUntilTheRecoveryIntervalInclusive) {
    struct Case {
        std::chrono::milliseconds after;
        bool recovered;
    };
    const Case cases[] = {{500ms, false}, {999ms, false}, {1000ms, true}, {1500ms, true}};
    for (const Case& c : cases) {
        WindowRepository store(sim.platform());
        store.merge(kPID, {window(1)});
        lines.clear();
        store.suppressWindow(1, kPID);
        EXPECT_TRUE(store.windows(kPID).empty());
        ASSERT_EQ(linesWith(QStringLiteral("Suppressed window")).size(), 1u);
        EXPECT_EQ(linesWith(QStringLiteral("Suppressed window"))[0].detail, QStringLiteral("pid=501, windowID=1"));

        sim.exec().advance(c.after);
        const ChangeReport report = store.merge(kPID, {window(1)});
        EXPECT_EQ(report.added.size(), c.recovered ? 1u : 0u) << c.after.count();
        EXPECT_EQ(store.isSuppressed(1, kPID), !c.recovered) << c.after.count();
        EXPECT_EQ(linesWith(QStringLiteral("Recovered suppressed window")).size(), c.recovered ? 1u : 0u);
    }
}

TEST_F(WindowRepositoryTest, RecoveredWindowLeavesOthersSuppressed) {
    repo.suppressWindow(1, kPID);
    sim.exec().advance(600ms);
    repo.suppressWindow(2, kPID);
    sim.exec().advance(400ms);
    repo.merge(kPID, {window(1), window(2)});
    EXPECT_FALSE(repo.isSuppressed(1, kPID));
    EXPECT_TRUE(repo.isSuppressed(2, kPID));
    ASSERT_TRUE(stored(1));
    EXPECT_FALSE(stored(2));
}

TEST_F(WindowRepositoryTest, SuppressionEndsWithoutRecoveryLog) {
    struct Case {
        const char* name;
        std::function<void(WindowRepository&)> end;
        const char* log;
    };
    const Case cases[] = {
        {"clear", [](WindowRepository& r) { r.clearSuppressions(kPID); }, "Cleared suppressions"},
        {"remove application", [](WindowRepository& r) { r.removeApplication(kPID); }, nullptr},
        {"remove all", [](WindowRepository& r) { r.removeAll(); }, nullptr},
    };
    for (const Case& c : cases) {
        WindowRepository store(sim.platform());
        store.suppressWindow(1, kPID);
        lines.clear();
        c.end(store);
        EXPECT_FALSE(store.isSuppressed(1, kPID)) << c.name;
        if (c.log) {
            ASSERT_EQ(linesWith(QString::fromUtf8(c.log)).size(), 1u) << c.name;
            EXPECT_EQ(linesWith(QString::fromUtf8(c.log))[0].detail, QStringLiteral("pid=501"));
        }
        store.merge(kPID, {window(1)});
        EXPECT_EQ(store.windows(kPID).size(), 1u) << c.name;
        EXPECT_TRUE(linesWith(QStringLiteral("Recovered suppressed window")).empty()) << c.name;
    }
    lines.clear();
    repo.clearSuppressions(kPID);  // nothing suppressed: nothing to log
    EXPECT_TRUE(linesWith(QStringLiteral("Cleared suppressions")).empty());
}

// --- Preview cache ---

TEST_F(WindowRepositoryTest, TheCaptureStoredLastWinsOverOneAPassCopiedEarlier) {
    repo.merge(kPID, {window(1)});
    QImage older(8, 8, QImage::Format_ARGB32);
    older.fill(Qt::red);
    repo.storePreview(older, 1);
    // A discovery pass copies the stored capture when it starts ...
    CapturedWindow pass = *stored(1);
    sim.exec().advance(1s);
    // ... a newer capture finishes while it runs ...
    QImage newer(8, 8, QImage::Format_ARGB32);
    newer.fill(Qt::green);
    repo.storePreview(newer, 1);
    const QDateTime newerAt = now();
    sim.exec().advance(1s);
    // ... and the pass, merged last, does not bring the older one back.
    repo.merge(kPID, {pass});
    auto w = stored(1);
    ASSERT_TRUE(w && w->cachedPreview);
    EXPECT_EQ(w->cachedPreview->cacheKey(), newer.cacheKey());
    EXPECT_EQ(w->previewTimestamp, newerAt);

    // A pass carrying a capture newer than the stored one keeps its own.
    QImage newest(8, 8, QImage::Format_ARGB32);
    newest.fill(Qt::blue);
    CapturedWindow fresh = *stored(1);
    fresh.cachedPreview = newest;
    fresh.previewTimestamp = now();
    repo.merge(kPID, {fresh});
    w = stored(1);
    ASSERT_TRUE(w && w->cachedPreview);
    EXPECT_EQ(w->cachedPreview->cacheKey(), newest.cacheKey());
}

TEST_F(WindowRepositoryTest, APassBringsItsCaptureOnlyWhenNewerAndNotOutdatedByAnInteraction) {
    const QImage storedImage(4, 4, QImage::Format_ARGB32);
    const QImage passImage(4, 4, QImage::Format_ARGB32);
    const QDateTime earlier = now().addSecs(-10);
    const QDateTime later = now().addSecs(10);
    enum class Kept { stored, pass, none };
    struct Case {
        const char* name;
        bool storedCapture;
        std::optional<QDateTime> storedTime;
        bool passCapture;
        std::optional<QDateTime> passTime;
        bool touchedAfterThePass;
        Kept kept;
    };
    const Case cases[] = {
        {"pass newer", true, earlier, true, later, false, Kept::pass},
        {"stored newer", true, later, true, earlier, false, Kept::stored},
        {"same time", true, earlier, true, earlier, false, Kept::pass},
        {"pass without a time", true, earlier, true, std::nullopt, false, Kept::stored},
        {"stored without a time", true, std::nullopt, true, earlier, false, Kept::pass},
        {"pass with a time only", true, earlier, false, later, false, Kept::stored},
        {"no capture either side", false, std::nullopt, false, later, false, Kept::pass},
        {"interaction after the pass", true, earlier, true, later, true, Kept::stored},
        {"interaction after the pass, nothing stored", false, std::nullopt, true, later, true, Kept::none},
    };
    for (const Case& c : cases) {
        WindowRepository store(sim.platform());
        CapturedWindow before = window(1);
        before.lastInteractionTime = now().addSecs(c.touchedAfterThePass ? 60 : -60);
        if (c.storedCapture) before.cachedPreview = storedImage;
        before.previewTimestamp = c.storedTime;
        store.updateWindows(kPID, [&before](WindowSet& set) { set.insert(before); });
        CapturedWindow pass = window(1);
        if (c.passCapture) pass.cachedPreview = passImage;
        pass.previewTimestamp = c.passTime;
        store.merge(kPID, {pass});

        const CapturedWindow after = store.windows(kPID).at(0);
        const CapturedWindow* source = c.kept == Kept::stored ? &before : c.kept == Kept::pass ? &pass : nullptr;
        const std::optional<QImage> image = source ? source->cachedPreview : std::nullopt;
        ASSERT_EQ(after.cachedPreview.has_value(), image.has_value()) << c.name;
        if (image) {
            EXPECT_EQ(after.cachedPreview->cacheKey(), image->cacheKey()) << c.name;
        }
        EXPECT_EQ(after.previewTimestamp, source ? source->previewTimestamp : std::nullopt) << c.name;
    }
}

TEST_F(WindowRepositoryTest, PreviewFreshnessAndExpiryMeetAtTheCacheDuration) {
    struct Case {
        std::chrono::milliseconds age;
        bool fresh;
    };
    const Case cases[] = {{29'999ms, true}, {30'000ms, true}, {30'001ms, false}};
    for (const Case& c : cases) {
        WindowRepository store(sim.platform());
        store.merge(kPID, {window(1)});
        store.storePreview(QImage(4, 4, QImage::Format_ARGB32), 1);
        sim.exec().advance(c.age);
        EXPECT_EQ(store.freshPreview(1).has_value(), c.fresh) << c.age.count();
        EXPECT_EQ(store.freshPreviewIDs(kPID).contains(1), c.fresh) << c.age.count();
        EXPECT_EQ(store.allFreshPreviewIDs().contains(1), c.fresh) << c.age.count();
        EXPECT_TRUE(store.storedPreview(1).has_value()) << c.age.count();
        store.purgeExpiredPreviews();
        EXPECT_EQ(store.storedPreview(1).has_value(), c.fresh) << c.age.count();
    }
}

TEST_F(WindowRepositoryTest, MergesRunTheExpiryWalkAtMostOncePerCacheDuration) {
    repo.merge(kPID, {window(1), window(2)});  // first merge: walk runs, last purge is now
    repo.storePreview(QImage(4, 4, QImage::Format_ARGB32), 1);
    sim.exec().advance(25s);
    repo.storePreview(QImage(4, 4, QImage::Format_ARGB32), 2);
    sim.exec().advance(10s);  // preview 1 is 35 s old, the last walk 35 s ago
    repo.merge(kPID, {});
    EXPECT_FALSE(repo.storedPreview(1));
    EXPECT_TRUE(repo.storedPreview(2));

    sim.exec().advance(30s);  // preview 2 is 40 s old, the last walk 30 s ago: not due
    repo.merge(kPID, {});
    EXPECT_TRUE(repo.storedPreview(2));
    EXPECT_FALSE(repo.freshPreview(2));
}

TEST_F(WindowRepositoryTest, ExpiryWalkUnderTheCallersHold) {
    repo.merge(kPID, {window(1)});
    repo.storePreview(QImage(4, 4, QImage::Format_ARGB32), 1);
    sim.exec().advance(31s);
    {
        auto hold = repo.holdCacheLock();
        repo.expirePreviews(now());
    }
    EXPECT_FALSE(repo.storedPreview(1));
    EXPECT_FALSE(stored(1)->previewTimestamp);
}

// --- Purge and retain: the tests run outside the lock ---

TEST_F(WindowRepositoryTest, PurgeDropsOnlyWindowsThatAreNeitherListedNorAlive) {
    EXPECT_TRUE(repo.purgeInvalidWindows(kPID, {}, [](const platform::AXElement&) { return false; }).empty());
    EXPECT_TRUE(lines.empty());

    repo.merge(kPID, {window(1), window(2), window(3)});
    lines.clear();
    const platform::AXElement alive = window(3).axElement;
    const WindowSet remaining =
        repo.purgeInvalidWindows(kPID, {1}, [alive](const platform::AXElement& e) { return e == alive; });
    EXPECT_EQ(ids(remaining), (std::vector<quint32>{1, 3}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, QStringLiteral("Purify checking"));
    EXPECT_EQ(lines[0].detail, QStringLiteral("pid=501, cached=3"));
    EXPECT_EQ(lines[1].message, QStringLiteral("Purging invalid windows"));
    EXPECT_EQ(lines[1].detail, QStringLiteral("pid=501, count=1, ids=[2]"));
}

TEST_F(WindowRepositoryTest, PurgeKeepsAWindowReplacedDuringTheTest) {
    repo.merge(kPID, {window(1, 10), window(2, 20)});
    // The test itself writes to the store, as a concurrent merge would: it must not hold the lock.
    const WindowSet remaining = repo.purgeInvalidWindows(kPID, {}, [this](const platform::AXElement& e) {
        if (e == platform::AXElement(kPID, 10)) repo.merge(kPID, {window(1, 11)});
        return false;
    });
    EXPECT_EQ(ids(remaining), std::vector<quint32>{1});
    EXPECT_EQ(stored(1)->axElement, platform::AXElement(kPID, 11));
}

TEST_F(WindowRepositoryTest, RetainTestsOutsideTheLockAndReportsDroppedWindows) {
    repo.merge(kPID, {window(1, 10), window(2, 20), window(3, 30)});
    const ChangeReport report = repo.retainWindows(kPID, [this](const CapturedWindow& w) {
        if (w.id == 1) repo.merge(kPID, {window(1, 11)});  // replaced meanwhile: survives
        return w.id == 3 || repo.windows(kPID).empty();
    });
    EXPECT_EQ(report.removed, (std::unordered_set<quint32>{2}));
    EXPECT_TRUE(report.added.empty());
    EXPECT_EQ(repo.windows(kPID).size(), 2u);
    EXPECT_FALSE(repo.retainWindows(kPID, [](const CapturedWindow&) { return true; }).hasChanges());
    EXPECT_FALSE(repo.retainWindows(999, [](const CapturedWindow&) { return false; }).hasChanges());
}

// --- Lookups and small writes ---

TEST_F(WindowRepositoryTest, MarkInteractionReplacesTheStoredWindow) {
    EXPECT_FALSE(repo.markInteraction(1, kPID));
    repo.merge(kPID, {window(1)});
    repo.storePreview(QImage(4, 4, QImage::Format_ARGB32), 1);
    const QDateTime created = stored(1)->creationTime;
    EXPECT_FALSE(repo.markInteraction(2, kPID));
    sim.exec().advance(3s);

    const auto touched = repo.markInteraction(1, kPID);
    ASSERT_TRUE(touched);
    EXPECT_EQ(touched->lastInteractionTime, now());
    EXPECT_EQ(stored(1)->lastInteractionTime, now());
    EXPECT_EQ(stored(1)->creationTime, created);
    EXPECT_TRUE(stored(1)->cachedPreview);
    EXPECT_EQ(repo.windows(kPID).size(), 1u);
}

TEST_F(WindowRepositoryTest, AllWindowsListsTheMostRecentlyUsedFirst) {
    repo.merge(kPID, {window(1), window(2)});
    sim.exec().advance(1s);
    repo.merge(kPID + 1, {[&] {
                   CapturedWindow w = window(3);
                   w.ownerPID = kPID + 1;
                   return w;
               }()});
    sim.exec().advance(1s);
    repo.markInteraction(1, kPID);
    std::vector<quint32> order;
    for (const CapturedWindow& w : repo.allWindows()) order.push_back(w.id);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], 1u);
    EXPECT_EQ(order[1], 3u);
    EXPECT_EQ(repo.entryPIDs(), (std::vector<qint32>{kPID, kPID + 1}));
    EXPECT_EQ(repo.window(3)->ownerPID, kPID + 1);
    EXPECT_FALSE(repo.window(9));
}

TEST_F(WindowRepositoryTest, WindowsForBundleIDMatchesPresentIdentifiersOnly) {
    CapturedWindow a = window(1);
    a.ownerBundleID = QStringLiteral("com.example.a");
    CapturedWindow b = window(2);
    repo.merge(kPID, {a, b});
    const auto found = repo.windowsForBundleID(QStringLiteral("com.example.a"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, 1u);
    EXPECT_TRUE(repo.windowsForBundleID(QString()).empty());
}

// The lookups off the caller's thread answer what the direct ones answer, once the pool has run
// them, and keep the store for as long as they need it.
TEST_F(WindowRepositoryTest, AsynchronousLookupsAnswerAsTheDirectOnesAndHoldTheStore) {
    auto store = std::make_shared<WindowRepository>(sim.platform());
    CapturedWindow a = window(1);
    a.ownerBundleID = QStringLiteral("com.example.a");
    CapturedWindow b = window(2);
    store->merge(kPID, {a, b});
    sim.exec().advance(1s);
    store->markInteraction(2, kPID);

    platform::Queue& main = sim.exec().main();
    auto windows = platform::spawn(main, WindowRepository::windowsAsync(store, kPID));
    auto none = platform::spawn(main, WindowRepository::windowsAsync(store, kPID + 1));
    auto one = platform::spawn(main, WindowRepository::windowAsync(store, 2));
    auto missing = platform::spawn(main, WindowRepository::windowAsync(store, 9));
    auto all = platform::spawn(main, WindowRepository::allWindowsAsync(store));
    auto byBundle = platform::spawn(main, WindowRepository::windowsForBundleIDAsync(store, QStringLiteral("com.example.a")));
    const std::vector<CapturedWindow> allDirect = store->allWindows();
    EXPECT_FALSE(windows.isDone()) << "nothing is read on the caller's turn";
    store.reset();
    sim.exec().runUntilIdle();

    ASSERT_TRUE(windows.isDone() && none.isDone() && one.isDone() && missing.isDone() && all.isDone() && byBundle.isDone());
    EXPECT_EQ(ids(windows.value().value_or(WindowSet{})), (std::vector<quint32>{1, 2}));
    EXPECT_TRUE(none.value().value_or(WindowSet{}).empty());
    const std::optional<CapturedWindow> found = one.value().value_or(std::nullopt);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, 2u);
    EXPECT_FALSE(missing.value().value_or(std::nullopt));
    const std::vector<CapturedWindow> listed = all.value().value_or(std::vector<CapturedWindow>{});
    std::vector<quint32> order;
    for (const CapturedWindow& w : listed) order.push_back(w.id);
    EXPECT_EQ(order, (std::vector<quint32>{2, 1})) << "most recently used first";
    EXPECT_EQ(listed.size(), allDirect.size());
    const std::vector<CapturedWindow> ofBundle = byBundle.value().value_or(std::vector<CapturedWindow>{});
    ASSERT_EQ(ofBundle.size(), 1u);
    EXPECT_EQ(ofBundle.front().id, 1u);
}

}  // namespace
