#include "FacadeFixture.h"

namespace facade_test {
namespace {

class BookkeepingTest : public FacadeTest {};

TEST_F(BookkeepingTest, EventsOfOneTurnAreAppliedInOneFlush) {
    startSettled();
    const auto mail = facade().appWindowStateForPID(kMail);
    const auto safari = facade().appWindowStateForPID(kSafari);
    int mailBumps = 0;
    int safariBumps = 0;
    QObject::connect(mail.get(), &quellarix::AppWindowState::windowVersionChanged, [&] { ++mailBumps; });
    QObject::connect(safari.get(), &quellarix::AppWindowState::windowVersionChanged, [&] { ++safariBumps; });

    // Five changes in one turn of the main queue.
    facade().tracker().emitWindowChanged(kInbox, kMail);
    facade().tracker().emitWindowChanged(kDraft, kMail);
    facade().tracker().emitWindowChanged(kInbox, kMail);
    facade().tracker().emitWindowChanged(1201, kSafari);
    facade().tracker().emitWindowChanged(1202, kSafari);
    settle();

    EXPECT_EQ(mailBumps, 1);
    EXPECT_EQ(safariBumps, 1);
}

TEST_F(BookkeepingTest, AVanishedWindowWhoseOwnerIsGoneBumpsEveryState) {
    startSettled();
    const auto mail = facade().appWindowStateForPID(kMail);
    const auto safari = facade().appWindowStateForPID(kSafari);
    const quint64 mailBefore = mail->windowVersion();
    const quint64 safariBefore = safari->windowVersion();

    ASSERT_TRUE(sim.desktop().closeWindow(1201));
    advance(2s);

    EXPECT_FALSE(idsOf(safari->windows()).contains(1201));
    EXPECT_GT(safari->windowVersion(), safariBefore);
    EXPECT_GT(mail->windowVersion(), mailBefore);  // the store no longer names the owner
}

TEST_F(BookkeepingTest, InvalidatingAWindowBumpsItsOwnerOrEveryone) {
    startSettled();
    const auto mail = facade().appWindowStateForPID(kMail);
    const auto safari = facade().appWindowStateForPID(kSafari);

    facade().invalidateWindow(kInbox);
    EXPECT_EQ(mail->windowVersion(), 1u);
    EXPECT_EQ(safari->windowVersion(), 0u);

    facade().invalidateWindow(424242);
    EXPECT_EQ(mail->windowVersion(), 2u);
    EXPECT_EQ(safari->windowVersion(), 1u);
}

TEST_F(BookkeepingTest, TheSameStateIsHandedOutPerPid) {
    Quellarix& f = facade();
    const auto first = f.appWindowStateForPID(kMail);
    EXPECT_EQ(f.appWindowStateForPID(kMail), first);
    EXPECT_EQ(f.appWindowState(*running(kMail)), first);
    EXPECT_NE(f.appWindowStateForPID(kSafari), first);
}

}  // namespace
}  // namespace facade_test
