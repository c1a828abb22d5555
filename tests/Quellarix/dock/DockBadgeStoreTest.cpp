#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimLauncherBadges.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/dock/DockBadgeStore.h"

#include <functional>
#include <gtest/gtest.h>

#include <QUrl>

#include <chrono>
#include <limits>
#include <optional>

using namespace std::chrono_literals;
using quellarix::DockAppKey;
using quellarix::DockBadgeRefreshChanges;
using quellarix::DockBadgeStore;

namespace {

// The default desktop: the Dock (290) keeps tiles for Mail (412, badge "2") and Safari (523).
constexpr qint32 kMail = 412;
constexpr qint32 kSafari = 523;
const QString kMailID = QStringLiteral("com.apple.mail");
const QString kSafariID = QStringLiteral("com.apple.Safari");

struct LabelCase {
    const char* raw;
    const char* label;
    std::optional<qint64> count;
};

class BadgeLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(BadgeLabelTest, NormalisesAndCounts) {
    const LabelCase& c = GetParam();
    const QString label = DockBadgeStore::normalizeBadgeLabel(QString::fromUtf8(c.raw));
    EXPECT_EQ(label, QString::fromUtf8(c.label));
    EXPECT_EQ(DockBadgeStore::badgeCount(label), c.count);
}

INSTANTIATE_TEST_SUITE_P(Labels, BadgeLabelTest,
                         ::testing::Values(LabelCase{"12", "12", 12}, LabelCase{"  12 \n", "12", 12},
                                           LabelCase{"+5", "+5", 5}, LabelCase{"-3", "-3", -3},
                                           LabelCase{"3 new", "3 new", 3}, LabelCase{"5 unread", "5 unread", 5},
                                           LabelCase{".", "", std::nullopt}, LabelCase{"\u2022", "", std::nullopt},
                                           LabelCase{"\u25CF", "", std::nullopt}, LabelCase{"\u00B7", "", std::nullopt},
                                           LabelCase{"\u2219", "", std::nullopt},
                                           LabelCase{"has notifications", "", std::nullopt},
                                           LabelCase{"Unread.", "", std::nullopt},
                                           LabelCase{"NOTIFICATIONS", "", std::nullopt},
                                           LabelCase{"...", "...", std::nullopt}, LabelCase{"   ", "", std::nullopt},
                                           LabelCase{"99999999999999999999", "99999999999999999999", std::nullopt},
                                           LabelCase{"9223372036854775807", "9223372036854775807", 9223372036854775807},
                                           LabelCase{"-9223372036854775808", "-9223372036854775808",
                                                     std::numeric_limits<qint64>::min()},
                                           LabelCase{"9223372036854775808", "9223372036854775808", std::nullopt},
                                           LabelCase{"+", "+", std::nullopt}, LabelCase{"-0", "-0", 0}));

class DockBadgeStoreTest : public ::testing::Test {
protected:
    platform::AXElement dockItem(const QString& bundleIdentifier) {
        store.rebuildElementCache();
        const auto cache = store.cachedDockElements();
        const auto it = cache.constFind(DockAppKey{DockAppKey::Kind::bundleIdentifier, bundleIdentifier});
        EXPECT_NE(it, cache.constEnd()) << bundleIdentifier.toStdString();
        return it == cache.constEnd() ? platform::AXElement() : it->elements.first();
    }
    void setBadge(const QString& id, std::optional<QString> label) {
        if (label) ASSERT_TRUE(sim.desktop().setDockBadge(id, *label));
        else sim.desktop().clearDockBadge(id);
    }

    platform::test::SimScope sim;
    DockBadgeStore store{sim.platform()};
};

TEST_F(DockBadgeStoreTest, RefreshReadsTheLabelOfTheProcessDockItem) {
    EXPECT_TRUE(store.refreshBadgeForPID(kMail));
    EXPECT_EQ(store.badgeForPID(kMail), QStringLiteral("2"));
    EXPECT_FALSE(store.refreshBadgeForPID(kMail));
    EXPECT_FALSE(store.refreshBadgeForPID(kSafari));
    EXPECT_EQ(store.badgeForPID(kSafari), std::nullopt);
    // Identity labels are the batch refresh's and the identity refreshes' business.
    EXPECT_EQ(store.badgeForBundleIdentifier(kMailID), std::nullopt);
}

TEST_F(DockBadgeStoreTest, BatchRefreshReportsWhatChanged) {
    struct Case {
        const char* name;
        QList<qint32> pids;
        QList<QString> identifiers;
        QList<QUrl> urls;
        DockBadgeRefreshChanges first;
    };
    const QList<Case> cases = {
        {"by process", {kMail, kSafari}, {}, {}, {{kMail}, {kMailID}, {}}},
        {"by identifier as passed", {}, {QStringLiteral(" com.apple.mail ")}, {}, {{}, {QStringLiteral(" com.apple.mail ")}, {}}},
        {"by path", {}, {}, {QUrl(QStringLiteral("file:///System/Applications/Mail.app/"))},
         {{}, {}, {QStringLiteral("/System/Applications/Mail.app")}}},
        {"nothing to read", {}, {QStringLiteral("  ")}, {QUrl()}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockBadgeStore fresh{sim.platform()};
        EXPECT_EQ(fresh.refreshBadges(c.pids, c.identifiers, c.urls), c.first);
        EXPECT_TRUE(fresh.refreshBadges(c.pids, c.identifiers, c.urls).isEmpty());
    }
    DockBadgeStore fresh{sim.platform()};
    fresh.refreshBadges({kMail}, {}, {QUrl::fromLocalFile(QStringLiteral("/System/Applications/Mail.app"))});
    EXPECT_EQ(fresh.badgeForBundleIdentifier(QStringLiteral("com.apple.mail\n")), QStringLiteral("2"));
    EXPECT_EQ(fresh.badgeForBundleURL(QUrl(QStringLiteral("file:///System/Applications/Mail.app/"))),
              QStringLiteral("2"));
}

TEST_F(DockBadgeStoreTest, BatchRefreshFollowsTheDockWithoutWalkingItAgain) {
    ASSERT_TRUE(store.refreshBadges({kMail, kSafari}, {kSafariID}, {}).pids.contains(kMail));
    const double rebuilt = store.lastRebuildTime();

    setBadge(kSafariID, QStringLiteral("7"));
    setBadge(kMailID, std::nullopt);
    sim.exec().advance(5s);
    const DockBadgeRefreshChanges changes = store.refreshBadges({kMail, kSafari}, {kSafariID}, {});
    EXPECT_EQ(changes.pids, (QSet<qint32>{kMail, kSafari}));
    EXPECT_EQ(changes.bundleIdentifiers, (QSet<QString>{kMailID, kSafariID}));
    EXPECT_EQ(store.badgeForPID(kSafari), QStringLiteral("7"));
    EXPECT_EQ(store.badgeForPID(kMail), std::nullopt);
    EXPECT_EQ(store.lastRebuildTime(), rebuilt);

    EXPECT_EQ(store.removeAllBadges(), QSet<qint32>{kSafari});
    EXPECT_EQ(store.badgeForBundleIdentifier(kSafariID), std::nullopt);
    EXPECT_FALSE(store.cachedDockElements().isEmpty());
}

// A poll that finds the Dock unchanged writes the labels again wherever something else changed
// them since the last one.
TEST_F(DockBadgeStoreTest, BatchRefreshRestoresLabelsChangedBetweenPolls) {
    const DockAppKey mailKey{DockAppKey::Kind::bundleIdentifier, kMailID};
    struct Case {
        const char* name;
        std::function<void(DockBadgeStore&)> change;
        DockBadgeRefreshChanges restored;
    };
    const Case cases[] = {
        {"the process's label removed", [](DockBadgeStore& s) { s.removeBadgeForPID(kMail); }, {{kMail}, {}, {}}},
        {"the process's label overwritten", [](DockBadgeStore& s) { s.setPIDBadge(kMail, QStringLiteral("9")); },
         {{kMail}, {}, {}}},
        {"the identity's label removed", [&](DockBadgeStore& s) { s.setIdentityBadge({mailKey}, std::nullopt); },
         {{}, {kMailID}, {}}},
        {"every label removed", [](DockBadgeStore& s) { s.removeAllBadges(); }, {{kMail}, {kMailID}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockBadgeStore fresh{sim.platform()};
        ASSERT_FALSE(fresh.refreshBadges({kMail, kSafari}, {}, {}).isEmpty());
        ASSERT_TRUE(fresh.refreshBadges({kMail, kSafari}, {}, {}).isEmpty());
        c.change(fresh);
        EXPECT_EQ(fresh.refreshBadges({kMail, kSafari}, {}, {}), c.restored);
        EXPECT_EQ(fresh.badgeForPID(kMail), QStringLiteral("2"));
        EXPECT_EQ(fresh.badgeForBundleIdentifier(kMailID), QStringLiteral("2"));
        EXPECT_TRUE(fresh.refreshBadges({kMail, kSafari}, {}, {}).isEmpty());
    }
}

TEST_F(DockBadgeStoreTest, CacheIsRebuiltAtMostEveryTwoSecondsUnlessInvalidated) {
    store.rebuildElementCache();
    const double first = store.lastRebuildTime();
    ASSERT_GT(first, 0);
    sim.exec().advance(1900ms);
    store.rebuildElementCache();
    EXPECT_EQ(store.lastRebuildTime(), first);
    store.invalidateElementCache();
    EXPECT_TRUE(store.cachedDockElements().isEmpty());
    store.rebuildElementCache();
    EXPECT_GT(store.lastRebuildTime(), first);
    EXPECT_FALSE(store.cachedDockElements().isEmpty());
}

TEST_F(DockBadgeStoreTest, UnreadableDockKeepsEveryLabel) {
    ASSERT_TRUE(store.refreshBadgeForPID(kMail));
    store.refreshBadges({kMail}, {kMailID}, {});
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "unresponsive" : "not running");
        store.invalidateElementCache();
        if (running) ASSERT_TRUE(sim.desktop().setDockResponsive(false));
        else ASSERT_TRUE(sim.desktop().crashApplication(290));
        EXPECT_TRUE(store.refreshBadges({kMail}, {kMailID}, {}).isEmpty());
        EXPECT_EQ(store.badgeForPID(kMail), QStringLiteral("2"));
        EXPECT_EQ(store.badgeForBundleIdentifier(kMailID), QStringLiteral("2"));
    }
}

TEST_F(DockBadgeStoreTest, QuitProcessKeepsItsLabelAndIsNotReported) {
    ASSERT_TRUE(store.refreshBadgeForPID(kMail));
    ASSERT_TRUE(sim.desktop().crashApplication(kMail));
    EXPECT_TRUE(store.refreshBadges({kMail}, {}, {}).isEmpty());
    EXPECT_FALSE(store.refreshBadgeForPID(kMail));
    EXPECT_EQ(store.badgeForPID(kMail), QStringLiteral("2"));
}

TEST_F(DockBadgeStoreTest, AgreedLabelOfSeveralItems) {
    struct Case {
        std::optional<QString> mail, safari;
        DockBadgeStore::AgreedLabel expected;
    };
    const QList<Case> cases = {
        {QStringLiteral("3"), QStringLiteral("3"), DockBadgeStore::AgreedLabel::of(QStringLiteral("3"))},
        {QStringLiteral("3"), QStringLiteral("4"), DockBadgeStore::AgreedLabel::conflict()},
        {QStringLiteral("3"), std::nullopt, DockBadgeStore::AgreedLabel::conflict()},
        {QStringLiteral("\u2022"), QStringLiteral(""), DockBadgeStore::AgreedLabel::of(QString())},
        {std::nullopt, std::nullopt, DockBadgeStore::AgreedLabel::none()},
    };
    const QList<platform::AXElement> items = {dockItem(kMailID), dockItem(kSafariID)};
    for (const Case& c : cases) {
        setBadge(kMailID, c.mail);
        setBadge(kSafariID, c.safari);
        EXPECT_EQ(DockBadgeStore::agreedLabel(items), c.expected);
    }
    EXPECT_EQ(DockBadgeStore::agreedLabel({}), DockBadgeStore::AgreedLabel::none());

    // A label that cannot be read beside an item without a badge: no label either way.
    setBadge(kMailID, QStringLiteral("3"));
    sim.faults()
        .on(QStringLiteral("ax.copyAttributeValue"))
        .where({{QStringLiteral("attribute"), QStringLiteral("AXStatusLabel")}})
        .fail(platform::Value(qint64(-25204)))
        .times(1);
    EXPECT_EQ(DockBadgeStore::agreedLabel(items), DockBadgeStore::AgreedLabel::none());
}

TEST_F(DockBadgeStoreTest, AmbiguousKeysNeverDecide) {
    const auto launch = [&](qint64 pid, const char* bundleIdentifier, const char* path) {
        platform::sim::ApplicationState app;
        app.pid = pid;
        app.bundleIdentifier = QString::fromUtf8(bundleIdentifier);
        app.name = QStringLiteral("Twin");
        app.path = QString::fromUtf8(path);
        ASSERT_TRUE(sim.desktop().launchApplication(app));
    };
    // Two items titled "Twin" told apart by bundle identifier, and two with nothing but the title.
    launch(701, "com.example.twin.a", "/Applications/Twin A.app");
    launch(702, "com.example.twin.b", "/Applications/Twin B.app");
    launch(703, "", "");
    launch(704, "", "");
    sim.exec().runUntilIdle();
    ASSERT_TRUE(sim.desktop().setDockBadge(QStringLiteral("com.example.twin.a"), QStringLiteral("1")));
    ASSERT_TRUE(sim.desktop().setDockBadge(QStringLiteral("com.example.twin.b"), QStringLiteral("2")));
    ASSERT_TRUE(store.setPIDBadge(703, QStringLiteral("9")));

    const DockBadgeRefreshChanges changes = store.refreshBadges({701, 702, 703, 704}, {}, {});
    EXPECT_EQ(changes.pids, (QSet<qint32>{701, 702, 703}));
    EXPECT_EQ(store.badgeForPID(701), QStringLiteral("1"));
    EXPECT_EQ(store.badgeForPID(702), QStringLiteral("2"));
    EXPECT_EQ(store.badgeForPID(703), std::nullopt);
    EXPECT_EQ(store.cachedDockElements().value(DockAppKey{DockAppKey::Kind::localizedName, QStringLiteral("Twin")}).elements.size(),
              4);
}

// Between two polls a process id may come to stand for another application, and the Dock may
// start again with new items: each poll reads the item of what the process is now.
TEST_F(DockBadgeStoreTest, BatchRefreshFollowsWhatAProcessIsNow) {
    struct App {
        qint64 pid;
        const char* identifier;
        const char* label;
    };
    struct Case {
        const char* name;
        App before;
        App after;
        bool dockRestarted;
    };
    const Case cases[] = {
        {"another application under the same process id", {801, "com.example.first", "1"},
         {801, "com.example.other", "5"}, false},
        {"the same application after the Dock started again", {802, "com.example.kept", "1"},
         {802, "com.example.kept", "4"}, true},
        {"another application after the Dock started again", {803, "com.example.before", "1"},
         {803, "com.example.after", "6"}, true},
    };
    const auto launch = [&](const App& app) {
        platform::sim::ApplicationState state;
        state.pid = app.pid;
        state.bundleIdentifier = QString::fromUtf8(app.identifier);
        state.name = QString::fromUtf8(app.identifier).section(u'.', -1);
        state.path = QStringLiteral("/Applications/%1.app").arg(state.name);
        ASSERT_TRUE(sim.desktop().launchApplication(state)) << app.identifier;
        sim.exec().runUntilIdle();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool otherApplication = qstrcmp(c.before.identifier, c.after.identifier) != 0;
        // Another process keeps the later application's item in the Dock from the start.
        if (otherApplication) launch({c.after.pid + 100, c.after.identifier, c.after.label});
        launch(c.before);
        ASSERT_TRUE(sim.desktop().setDockBadge(QString::fromUtf8(c.before.identifier), QString::fromUtf8(c.before.label)));
        DockBadgeStore fresh{sim.platform()};
        fresh.refreshBadges({qint32(c.before.pid)}, {}, {});
        ASSERT_EQ(fresh.badgeForPID(qint32(c.before.pid)), QString::fromUtf8(c.before.label));

        if (otherApplication) {
            ASSERT_TRUE(sim.desktop().terminateApplication(c.before.pid));
            launch(c.after);
        }
        ASSERT_TRUE(sim.desktop().setDockBadge(QString::fromUtf8(c.after.identifier), QString::fromUtf8(c.after.label)));
        if (c.dockRestarted) {
            ASSERT_NE(sim.desktop().restartDock(), 0);
            sim.exec().runUntilIdle();
            fresh.invalidateElementCache();
        }
        EXPECT_TRUE(fresh.refreshBadges({qint32(c.after.pid)}, {}, {}).pids.contains(qint32(c.after.pid)));
        EXPECT_EQ(fresh.badgeForPID(qint32(c.after.pid)), QString::fromUtf8(c.after.label));
        EXPECT_EQ(fresh.badgeForBundleIdentifier(QString::fromUtf8(c.after.identifier)), QString::fromUtf8(c.after.label));
    }
}

TEST_F(DockBadgeStoreTest, IdentityRefreshStoresTheAgreedLabel) {
    EXPECT_TRUE(store.refreshBadgeForBundleIdentifier(QStringLiteral(" com.apple.mail")));
    EXPECT_EQ(store.badgeForBundleIdentifier(kMailID), QStringLiteral("2"));
    EXPECT_FALSE(store.refreshBadgeForBundleIdentifier(QStringLiteral("")));
    EXPECT_TRUE(store.refreshBadgeForBundleURL(QUrl::fromLocalFile(QStringLiteral("/System/Applications/Mail.app/"))));
    EXPECT_EQ(store.badgeForBundleURL(QUrl::fromLocalFile(QStringLiteral("/System/Applications/Mail.app"))),
              QStringLiteral("2"));
    EXPECT_FALSE(store.refreshBadgeForBundleIdentifier(QStringLiteral("com.example.none")));
}

// A desktop without the system Dock: the labels are the counts applications send to the
// desktop's launcher, by desktop id, while an application of that id runs; the Dock's are not read.
TEST_F(DockBadgeStoreTest, WithoutTheSystemDockTheLabelsAreTheLauncherCounts) {
    auto& launcher = dynamic_cast<platform::sim::SimLauncherBadges&>(sim.platform().launcherBadges());
    launcher.setFollowed(true);
    const QString mailURI = QStringLiteral("application://com.apple.mail.desktop");
    launcher.update(mailURI, {{QStringLiteral("count"), QVariant::fromValue(qint64(5))},
                              {QStringLiteral("count-visible"), true}});

    EXPECT_TRUE(store.refreshBadgeForPID(kMail));
    EXPECT_EQ(store.badgeForPID(kMail), QStringLiteral("5"));
    EXPECT_TRUE(store.refreshBadgeForBundleIdentifier(kMailID));
    EXPECT_EQ(store.badgeForBundleIdentifier(kMailID), QStringLiteral("5"));
    EXPECT_FALSE(store.refreshBadgeForPID(kSafari));

    launcher.update(mailURI, {{QStringLiteral("count-visible"), false}});
    const DockBadgeRefreshChanges hidden = store.refreshBadges({kMail, kSafari}, {kMailID}, {});
    EXPECT_EQ(hidden.pids, QSet<qint32>{kMail});
    EXPECT_EQ(hidden.bundleIdentifiers, QSet<QString>{kMailID});
    EXPECT_EQ(store.badgeForPID(kMail), std::nullopt);
    EXPECT_EQ(store.badgeForBundleIdentifier(kMailID), std::nullopt);

    // An application that has quit shows no count on its pinned tile.
    launcher.update(mailURI, {{QStringLiteral("count-visible"), true}});
    ASSERT_TRUE(sim.desktop().crashApplication(kMail));
    EXPECT_FALSE(store.refreshBadgeForBundleIdentifier(kMailID));
    EXPECT_EQ(store.badgeForBundleIdentifier(kMailID), std::nullopt);
}

}  // namespace
