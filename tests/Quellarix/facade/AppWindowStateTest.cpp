#include "Platform/test/SimScope.h"
#include "Quellarix/dock/DockBadgeStore.h"
#include "Quellarix/facade/AppBadgeLookup.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/store/WindowRepository.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using quellarix::AppWindowState;
using quellarix::CapturedWindow;

constexpr qint32 kPid = 412;

struct Flags {
    bool minimized = false;
    bool hidden = false;
};

class AppWindowStateTest : public ::testing::Test {
protected:
    // Windows with ids from 1, each `minutesAgo` before a fixed time.
    void store(const std::vector<Flags>& flags, const std::vector<int>& minutesAgo = {}) {
        const QDateTime base = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
        repository->modifyWindows(kPid, [&](quellarix::WindowSet& set) {
            for (std::size_t i = 0; i < flags.size(); ++i) {
                CapturedWindow w;
                w.id = quint32(i + 1);
                w.ownerPID = kPid;
                w.isMinimized = flags[i].minimized;
                w.isOwnerHidden = flags[i].hidden;
                w.lastInteractionTime = base.addSecs(-60 * (i < minutesAgo.size() ? minutesAgo[i] : 0));
                set.insert(w);
            }
        });
    }
    static QList<quint32> ids(const QList<CapturedWindow>& windows) {
        QList<quint32> out;
        for (const auto& w : windows) out.append(w.id);
        return out;
    }

    platform::test::SimScope sim;
    std::shared_ptr<quellarix::WindowRepository> repository =
        std::make_shared<quellarix::WindowRepository>(sim.platform());
    std::shared_ptr<quellarix::DockBadgeStore> badges = std::make_shared<quellarix::DockBadgeStore>(sim.platform());
    AppWindowState state{kPid, repository, badges};
};

struct ValuesCase {
    const char* name;
    std::vector<Flags> windows;
    int count;
    bool allMinimized;
    bool allHidden;
    int active;
};

TEST_F(AppWindowStateTest, AnswersFollowTheStoredFlags) {
    const ValuesCase cases[] = {
        {"no windows", {}, 0, false, false, 0},
        {"one plain", {{false, false}}, 1, false, false, 1},
        {"all minimized", {{true, false}, {true, false}}, 2, true, false, 0},
        {"one of two minimized", {{true, false}, {false, false}}, 2, false, false, 1},
        {"all hidden", {{false, true}, {false, true}}, 2, false, true, 0},
        {"minimized and hidden", {{true, true}, {false, true}, {true, false}}, 3, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        repository->removeApplication(kPid);
        store(c.windows);
        EXPECT_EQ(state.windowCount(), c.count);
        EXPECT_EQ(state.hasWindows(), c.count > 0);
        EXPECT_EQ(state.allWindowsMinimized(), c.allMinimized);
        EXPECT_EQ(state.allWindowsHidden(), c.allHidden);
        EXPECT_EQ(state.activeWindowCount(), c.active);
    }
}

TEST_F(AppWindowStateTest, WindowsComeMostRecentFirst) {
    store({{}, {}, {}}, {30, 5, 60});
    EXPECT_EQ(ids(state.windows()), (QList<quint32>{2, 1, 3}));
}

TEST_F(AppWindowStateTest, EqualInteractionTimesKeepOneOrderAcrossReads) {
    store({{}, {}, {}, {}, {}}, {10, 10, 10, 10, 10});
    const QList<quint32> first = ids(state.windows());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ids(state.windows()), first);
}

TEST_F(AppWindowStateTest, BumpsCountUpAndNotify) {
    quint64 windowSeen = 0;
    quint64 badgeSeen = 0;
    QObject::connect(&state, &AppWindowState::windowVersionChanged, [&](quint64 v) { windowSeen = v; });
    QObject::connect(&state, &AppWindowState::badgeVersionChanged, [&](quint64 v) { badgeSeen = v; });
    EXPECT_EQ(state.windowVersion(), 0u);
    EXPECT_EQ(state.badgeVersion(), 0u);
    state.bumpWindowVersion();
    state.bumpWindowVersion();
    state.bumpBadgeVersion();
    EXPECT_EQ(windowSeen, 2u);
    EXPECT_EQ(badgeSeen, 1u);
}

struct BadgeCase {
    const char* name;
    std::optional<QString> label;
    bool hasBadge;
    std::optional<qint64> count;
};

TEST_F(AppWindowStateTest, BadgeAnswersReadTheStoreLabel) {
    const BadgeCase cases[] = {
        {"no label", std::nullopt, false, std::nullopt},
        {"a number", QStringLiteral("12"), true, 12},
        {"a badge without a count", QStringLiteral(""), true, std::nullopt},
        {"not a number", QStringLiteral("New"), true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        badges->setPIDBadge(kPid, c.label);
        EXPECT_EQ(state.badgeLabel(), c.label);
        EXPECT_EQ(state.hasBadge(), c.hasBadge);
        EXPECT_EQ(state.badgeCount(), c.count);
    }
}

TEST(AppBadgeLookupTest, KindTakesPartInEquality) {
    using quellarix::AppBadgeLookup;
    EXPECT_NE(AppBadgeLookup::bundleIdentifier("x"), AppBadgeLookup::bundlePath("x"));
    EXPECT_EQ(AppBadgeLookup::bundleIdentifier("com.apple.mail").description(), "bundleIdentifier=com.apple.mail");
    EXPECT_EQ(AppBadgeLookup::bundlePath("/Applications/Mail.app").description(), "bundlePath=/Applications/Mail.app");
}

}  // namespace
