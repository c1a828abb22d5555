#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"

#include "Platform/sim/Faults.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <chrono>
#include <memory>

namespace switcher_test {
namespace {

using namespace previews_test;
using namespace std::chrono_literals;
using varomint::ActiveWindowHider;
using Kind = ActiveWindowHider::HideFailure::Kind;

const QString kMoveClass = QStringLiteral("SLSBridgedMoveWindowsToManagedSpaceOperation");

class ActiveWindowHiderTest : public PreviewServiceTest {
protected:
    ActiveWindowHiderTest() { startSettled(); }

    QList<qint64> stored() { return varomint::Defaults::standard().get(K::stashedWindowIDs()); }
    bool stashed(quint32 id) { return sim.desktop().isStashed(id); }
    void failMovesBack(int times) {
        sim.faults().on(QStringLiteral("skylight.bridgedClass")).where({{QStringLiteral("class"), kMoveClass}}).missing().times(times);
    }
    // Hides the frontmost application's window and lets the follow-up run.
    quint32 hide(ActiveWindowHider& hider) {
        const auto hidden = hider.hideActiveWindow();
        EXPECT_TRUE(hidden.has_value()) << (hidden ? "" : hidden.error().errorDescription().toStdString());
        advance(300ms);
        return hidden ? hidden->id : 0;
    }
};

TEST_F(ActiveWindowHiderTest, HidingStashesTheFocusedWindowAndActivatingItsApplicationBringsItBack) {
    ActiveWindowHider hider{windowLibrary()};
    EXPECT_EQ(hide(hider), kInbox);
    EXPECT_TRUE(stashed(kInbox));
    EXPECT_EQ(hider.hiddenWindowIDs(kMail), (QList<quint32>{kInbox}));
    EXPECT_EQ(stored(), (QList<qint64>{kInbox}));
    EXPECT_TRUE(hider.stashSpaceID());
    EXPECT_TRUE(hider.isObservingActivations());
    EXPECT_EQ(sim.desktop().frontmostPid(), kSafari) << "the application with the frontmost on-screen window";

    sim.desktop().activateApplication(kMail);
    advance(1s);
    EXPECT_FALSE(stashed(kInbox));
    EXPECT_TRUE(hider.hiddenWindows().isEmpty());
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(hider.stashSpaceID()) << "the empty stash space is destroyed";
    EXPECT_FALSE(hider.isObservingActivations());
    EXPECT_TRUE(hider.hiddenWindowIDs(kTerminal).isEmpty());
}

TEST_F(ActiveWindowHiderTest, RefusalsChangeNothing) {
    ActiveWindowHider hider{windowLibrary()};
    sim.desktop().setWindowMinimized(kInbox, true);
    advance(2s);
    const auto none = hider.hideActiveWindow();
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().kind, Kind::noVisibleWindow);
    EXPECT_EQ(none.error().errorDescription(), QStringLiteral("The frontmost application has no visible window to hide."));

    sim.desktop().activateApplication(kSafari);
    advance(2s);
    // Both of Safari's windows on a full-screen space.
    QList<platform::sim::DisplaySpacesState> spaces = sim.desktop().spaces();
    platform::sim::SpaceState fullScreen;
    fullScreen.id = 7;
    fullScreen.type = 4;
    spaces[0].spaces.append(fullScreen);
    sim.desktop().setSpaces(spaces);
    sim.desktop().setWindowSpaces(kStartPage, {7});
    sim.desktop().setWindowSpaces(kDocumentation, {7});
    advance(2s);
    const auto offDesktop = hider.hideActiveWindow();
    ASSERT_FALSE(offDesktop);
    EXPECT_EQ(offDesktop.error().kind, Kind::notOnDesktop);
    EXPECT_TRUE(hider.hiddenWindows().isEmpty());
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(hider.isObservingActivations());
}

TEST_F(ActiveWindowHiderTest, AFailedMoveBackKeepsTheWindowListedUntilItMoves) {
    ActiveWindowHider hider{windowLibrary()};
    hide(hider);
    failMovesBack(1);
    hider.restoreHiddenWindows(kMail);
    EXPECT_TRUE(stashed(kInbox));
    EXPECT_EQ(hider.hiddenWindowIDs(kMail), (QList<quint32>{kInbox})) << "a window that did not move is not forgotten";
    EXPECT_EQ(stored(), (QList<qint64>{kInbox}));
    EXPECT_TRUE(hider.stashSpaceID()) << "the space holding it stays";
    EXPECT_TRUE(logLines(QStringLiteral("[WindowHider] restore failed")).size() == 1);

    hider.restoreAll();
    EXPECT_FALSE(stashed(kInbox));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(hider.stashSpaceID());
}

TEST_F(ActiveWindowHiderTest, QuittingRestoresEverythingAndAFailureSurvivesForTheNextStart) {
    {
        ActiveWindowHider hider{windowLibrary()};
        hide(hider);
        failMovesBack(1);
        hider.restoreAll();
        EXPECT_EQ(stored(), (QList<qint64>{kInbox}));
    }
    EXPECT_TRUE(stashed(kInbox));
    ActiveWindowHider afterRestart{windowLibrary()};
    EXPECT_FALSE(stashed(kInbox));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(afterRestart.hiddenWindows().isEmpty());
}

TEST_F(ActiveWindowHiderTest, AStartAfterAnUncleanEndBringsBackStoredWindowsThatAreStillStashed) {
    {
        ActiveWindowHider crashed{windowLibrary()};
        hide(crashed);
    }  // no restoreAll: the program ended without stopping the dock
    EXPECT_TRUE(stashed(kInbox));
    set(K::stashedWindowIDs(), QList<qint64>{kInbox, kStartPage, 0, -4, qint64(1) << 40, 4711});

    failMovesBack(1);
    {
        ActiveWindowHider firstTry{windowLibrary()};
        EXPECT_TRUE(stashed(kInbox));
        EXPECT_EQ(stored(), (QList<qint64>{kInbox})) << "only the window still stranded stays listed";
        EXPECT_EQ(firstTry.hiddenWindowIDs(kMail), (QList<quint32>{kInbox}));
    }
    ActiveWindowHider secondTry{windowLibrary()};
    EXPECT_FALSE(stashed(kInbox));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(sim.desktop().managedSpacesOf(kStartPage).contains(1)) << "a window on a space is left where it is";
}

TEST_F(ActiveWindowHiderTest, ATerminatedOwnerIsForgotten) {
    ActiveWindowHider hider{windowLibrary()};
    hide(hider);
    sim.desktop().terminateApplication(kMail);
    advance(2s);
    EXPECT_TRUE(hider.hiddenWindows().isEmpty());
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(hider.stashSpaceID());
}

TEST(ActiveWindowHiderFailure, TheTextsOfEveryRefusal) {
    using Failure = ActiveWindowHider::HideFailure;
    EXPECT_EQ((Failure{Kind::stashFailed, QStringLiteral("boom")}).errorDescription(),
              QStringLiteral("Hiding the window failed: boom"));
    EXPECT_EQ((Failure{Kind::noFrontmostApp, {}}).errorDescription(), QStringLiteral("No frontmost application is available."));
    EXPECT_EQ((Failure{Kind::notOnDesktop, {}}).errorDescription(),
              QStringLiteral("Only windows on a Desktop space can be hidden. Fullscreen and tiled windows are skipped."));
    EXPECT_EQ((Failure{Kind::stashUnavailable, {}}).errorDescription(),
              QStringLiteral("The hidden-window space could not be created."));
}

}  // namespace
}  // namespace switcher_test
