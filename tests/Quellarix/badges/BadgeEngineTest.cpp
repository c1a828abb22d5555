#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimLauncherBadges.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/badges/BadgeEngine.h"
#include "Quellarix/dock/DockBadgeStore.h"
#include "Quellarix/facade/AppBadgeState.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/facade/AppWindowStates.h"
#include "Quellarix/store/WindowRepository.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <memory>
#include <optional>

namespace {

using quellarix::BadgeEngine;

// The default desktop: the Dock keeps a tile for Mail (412) with the badge "2".
constexpr qint32 kMail = 412;
const QString kMailID = QStringLiteral("com.apple.mail");

class BadgeEngineTest : public ::testing::Test {
protected:
    void settle() { sim.exec().runUntilIdle(); }

    platform::test::SimScope sim{"default"};
    const std::shared_ptr<quellarix::WindowRepository> repository =
        std::make_shared<quellarix::WindowRepository>(sim.platform());
    const std::shared_ptr<quellarix::DockBadgeStore> store = std::make_shared<quellarix::DockBadgeStore>(sim.platform());
    quellarix::AppWindowStates windowStates{repository, store};
    QList<qint32> tracked;
    std::unique_ptr<BadgeEngine> engine =
        std::make_unique<BadgeEngine>(sim.platform(), store, windowStates, [this] { return tracked; });
};

struct PollCase {
    const char* name;
    bool tracked;
    bool hasWindowState;
    bool read;
};

TEST_F(BadgeEngineTest, APollReadsTheTrackedPidsAndEveryOtherPidWithAWindowState) {
    const PollCase cases[] = {
        {"tracked", true, false, true},
        {"only a window state", false, true, true},
        {"tracked with a window state", true, true, true},
        {"neither", false, false, false},
    };
    for (const PollCase& c : cases) {
        SCOPED_TRACE(c.name);
        store->removeAllBadges();
        tracked = c.tracked ? QList<qint32>{kMail} : QList<qint32>{};
        if (c.hasWindowState) windowStates.stateFor(kMail);
        engine->poll();
        settle();
        EXPECT_EQ(store->badgeForPID(kMail), c.read ? std::optional<QString>(QStringLiteral("2")) : std::nullopt);
        windowStates.retire(kMail);
    }
}

struct WakeCase {
    const char* name;
    bool pollingAtWake;
    int badgeSwitchesDuringSleep;  // off, then on again, ...
    bool pausedForResume;
    bool pollingAfterRecovery;
};

TEST_F(BadgeEngineTest, ARecoveryResumesOnlyAPollThatRanAtTheWakeWithBadgesLeftOn) {
    const WakeCase cases[] = {
        {"polling", true, 0, true, true},
        {"not polling", false, 0, false, false},
        {"polling, badges turned off", true, 1, false, false},
        {"polling, badges turned off and on", true, 2, false, false},
    };
    for (const WakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pollingAtWake) engine->startPolling();
        settle();
        engine->handleSystemWoke();
        EXPECT_FALSE(engine->isPolling());
        for (int i = 0; i < c.badgeSwitchesDuringSleep; ++i) engine->setTrackingEnabled(i % 2 == 1);
        settle();
        EXPECT_EQ(engine->shouldResumePollingAfterWake(), c.pausedForResume);
        engine->handleWakeRecoveryCompleted();
        settle();
        EXPECT_EQ(engine->isPolling(), c.pollingAfterRecovery);
        EXPECT_FALSE(engine->shouldResumePollingAfterWake());
        engine->stopPolling();
        engine->setTrackingEnabled(true);
        settle();
    }
}

TEST_F(BadgeEngineTest, TheRecoveryReadsTheLabelsThatChangedDuringSleep) {
    const auto mail = windowStates.stateFor(kMail);
    engine->startPolling();
    settle();
    ASSERT_EQ(mail->badgeLabel(), QStringLiteral("2"));
    engine->handleSystemWoke();
    ASSERT_TRUE(sim.desktop().setDockBadge(kMailID, QStringLiteral("8")));
    settle();
    EXPECT_EQ(mail->badgeLabel(), QStringLiteral("2"));  // paused: nothing reads
    engine->handleWakeRecoveryCompleted();
    settle();
    EXPECT_EQ(mail->badgeLabel(), QStringLiteral("8"));
}

TEST_F(BadgeEngineTest, EverySpellingOfABundleLocationNamesOneState) {
    const auto state = engine->stateForBundleURL(QUrl::fromLocalFile(QStringLiteral("/System/Applications/Mail.app")));
    const QString spellings[] = {
        QStringLiteral("/System/Applications/Mail.app/"),
        QStringLiteral("/System/Applications/../Applications/Mail.app"),
        QStringLiteral("/System/./Applications/Mail.app"),
    };
    for (const QString& spelling : spellings) {
        SCOPED_TRACE(spelling.toStdString());
        EXPECT_EQ(engine->stateForBundleURL(QUrl::fromLocalFile(spelling)), state);
    }
    EXPECT_NE(engine->stateForBundleIdentifier(kMailID), state);
    EXPECT_NE(engine->stateForBundleURL(QUrl::fromLocalFile(QStringLiteral("/System/Applications/Notes.app"))), state);

    // A new state reads its label once.
    settle();
    EXPECT_EQ(state->badgeLabel(), QStringLiteral("2"));
    EXPECT_EQ(state->badgeVersion(), 1u);
}

TEST_F(BadgeEngineTest, ReadsStillQueuedWhenTheEngineEndsChangeNoState) {
    const auto mail = windowStates.stateFor(kMail);
    const auto pinned = engine->stateForBundleIdentifier(kMailID);
    tracked = {kMail};
    engine->poll();
    engine->refreshPID(kMail);
    engine.reset();
    settle();
    EXPECT_EQ(mail->badgeVersion(), 0u);
    EXPECT_EQ(pinned->badgeVersion(), 0u);
}

// On a desktop that follows its launcher, a count an application sends reaches its states at
// once while the poll runs, not at the next tick; with the poll stopped it waits for the next.
TEST_F(BadgeEngineTest, ALauncherCountIsReadWhenItComesWhilePolling) {
    auto& launcher = dynamic_cast<platform::sim::SimLauncherBadges&>(sim.platform().launcherBadges());
    launcher.setFollowed(true);
    windowStates.stateFor(kMail);
    const std::shared_ptr<quellarix::AppBadgeState> pinned = engine->stateForBundleIdentifier(kMailID);
    const QString uri = QStringLiteral("application://com.apple.mail.desktop");
    engine->startPolling();
    settle();
    ASSERT_EQ(pinned->badgeLabel(), std::nullopt);

    const quint64 before = pinned->badgeVersion();
    launcher.update(uri, {{QStringLiteral("count"), QVariant::fromValue(qint64(4))},
                          {QStringLiteral("count-visible"), true}});
    settle();
    EXPECT_EQ(pinned->badgeLabel(), QStringLiteral("4"));
    EXPECT_GT(pinned->badgeVersion(), before);
    EXPECT_EQ(store->badgeForPID(kMail), QStringLiteral("4"));

    engine->stopPolling();
    launcher.update(uri, {{QStringLiteral("count-visible"), false}});
    settle();
    EXPECT_EQ(pinned->badgeLabel(), QStringLiteral("4"));
}

}  // namespace
