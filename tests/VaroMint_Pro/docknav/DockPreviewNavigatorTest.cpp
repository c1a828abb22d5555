// The keyboard walk through the dock: starting on an icon, stepping through its panel's windows
// and on to the neighbouring icons, confirming and window actions.

#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "Platform/test/SimScope.h"

#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <gtest/gtest.h>

namespace {

using namespace varomint;

// A dock of 6 icons on display D1 whose icons 1, 3 and 4 can show previews; the editor (icon 3)
// is frontmost.
class DockPreviewNavigatorTest : public varomint::test::DebugLogFixture {
protected:
    DockPreviewNavigatorTest() {
        setLogging(true);
        launch();
        nav.setEnvironment({.keyboardConfig = [this] { return config; },
                            .displayUnderPointer = [] { return QStringLiteral("D1"); },
                            .frontmost = [this] { return frontmost; },
                            .ownBundleIdentifier = QStringLiteral("org.varomint.Pro"),
                            .activateApp = [this](qint32 pid) { calls << QStringLiteral("activateApp %1").arg(pid); },
                            .hapticFull = [this] { ++haptics; },
                            .panels = &panels});
        DockNavController::ScreenNavData data;
        data.itemCount = 6;
        data.isIndexPreviewable = [this](int i) { return previewable.contains(i); };
        data.appKeyToIconIndex = [](const QString& key) { return key == u"org.example.Editor" ? std::optional(3) : std::nullopt; };
        data.onActivate = [this](int i) { calls << QStringLiteral("activate %1").arg(i); };
        data.onWindowActivate = [this](qint64 w) { calls << QStringLiteral("window %1").arg(w); };
        data.onWindowAction = [this](PreviewAction, qint64 w) { calls << QStringLiteral("action %1").arg(w); };
        nav.registerScreen(QStringLiteral("D1"), QUuid::createUuid(), data);
        config.previewsEnabled = true;
    }
    static QList<WindowPreview> windows(int count, qint64 first = 100) {
        QList<WindowPreview> list;
        for (int i = 0; i < count; ++i) list.push_back({.id = QString::number(i), .windowId = first + i});
        return list;
    }
    QStringList navLines() {
        log->flushAndSync();
        QStringList out;
        for (const QString& line : loggedLines())
            if (const qsizetype at = line.indexOf(QStringLiteral("[Nav]")); at >= 0) out << line.mid(at);
        return out;
    }

    KeyboardInputRouter router;
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    DockNavController nav{&router};
    WindowPreviewKeyboardConfig config;
    std::optional<DockNavController::Frontmost> frontmost;
    QList<int> previewable{1, 3, 4};
    QStringList calls;
    int haptics = 0;
};

TEST_F(DockPreviewNavigatorTest, TheFrontmostApplicationsIconIsTakenFirstAndOurOwnIsPassedOver) {
    frontmost = DockNavController::Frontmost{"org.example.Editor", "org.example.Editor", 900};
    nav.navigatePreviews(false);
    EXPECT_EQ(nav.focusIndex(), 3);
    EXPECT_EQ(nav.popoverRequestIndex(), 3);
    EXPECT_EQ(nav.cyclingWindowIndex(), 0);  // its first window, whatever the direction
    EXPECT_TRUE(nav.isActive());
    EXPECT_TRUE(router.keyDownHolds().contains(&nav));
    EXPECT_EQ(haptics, 1);
    nav.deactivate();

    frontmost = DockNavController::Frontmost{"org.varomint.Pro", "org.example.Editor", 1};
    nav.navigatePreviews(true);
    EXPECT_EQ(nav.focusIndex(), 1);
    EXPECT_EQ(navLines().last(), QStringLiteral("[Nav] startPreviewNavigator - forward=true startIndex=nil itemCount=6"));
}

TEST_F(DockPreviewNavigatorTest, StepsRunThroughThePanelAndOnToTheNextPreviewableIconBothWays) {
    nav.navigatePreviews(false);  // backward: the last previewable icon, on its last window
    EXPECT_EQ(nav.focusIndex(), 4);
    EXPECT_EQ(nav.cyclingWindowIndex(), -1);
    EXPECT_EQ(nav.selectedWindowIndex(), 0);
    nav.updatePopoverWindows(windows(4));
    EXPECT_EQ(nav.cyclingWindowIndex(), 3);
    EXPECT_EQ(nav.selectedWindowIndex(), 3);
    EXPECT_EQ(nav.selectedWindowId(), 103);

    nav.navigatePreviews(true);  // past the last window: wraps to the first previewable icon
    EXPECT_EQ(nav.focusIndex(), 1);
    EXPECT_EQ(nav.selectedWindowIndex(), 0);
    nav.updatePopoverWindows(windows(2, 200));
    nav.navigatePreviews(true);
    EXPECT_EQ(nav.selectedWindowIndex(), 1);
    nav.selectWindow(1, 201);
    nav.navigatePreviews(false);
    nav.navigatePreviews(false);  // before the first window: the previous icon, its last window
    EXPECT_EQ(nav.focusIndex(), 4);
    nav.updatePopoverWindows(windows(5, 300));
    EXPECT_EQ(nav.selectedWindowIndex(), 4);
    nav.updatePopoverWindows(windows(2, 300));  // the panel shrank under the selection
    EXPECT_EQ(nav.selectedWindowIndex(), 1);
    EXPECT_EQ(nav.cyclingWindowIndex(), 1);
    EXPECT_EQ(nav.selectedWindowId(), 301);

    previewable = {4};  // alone: stepping past its last window changes nothing
    nav.navigatePreviews(true);
    EXPECT_EQ(nav.focusIndex(), 4);
    EXPECT_EQ(nav.selectedWindowIndex(), 1);
}

TEST_F(DockPreviewNavigatorTest, ConfirmingActivatesTheSelectedWindowElseTheIconAndEndsNavigation) {
    nav.navigatePreviews(true);
    nav.confirmSelection();  // no window selected yet: the icon
    EXPECT_EQ(calls, QStringList{"activate 1"});
    EXPECT_FALSE(nav.isActive());

    nav.navigatePreviews(true);
    nav.updatePopoverWindows(windows(3));
    nav.performWindowAction(PreviewAction::minimize);
    EXPECT_TRUE(nav.isActive());
    nav.confirmSelection();
    EXPECT_EQ(calls, (QStringList{"activate 1", "action 100", "window 100"}));
    EXPECT_FALSE(nav.isActive());
    nav.confirmSelection();  // idle: nothing
    nav.performWindowAction(PreviewAction::minimize);
    EXPECT_EQ(calls.size(), 3);
}

TEST_F(DockPreviewNavigatorTest, BlockedStartsSayWhyAndLeaveNoFocus) {
    config.previewsEnabled = false;
    nav.navigatePreviews(true);  // silent
    config.previewsEnabled = true;
    nav.setDockHovered(true);
    nav.navigatePreviews(true);
    nav.setDockHovered(false);
    previewable.clear();
    nav.navigatePreviews(true);
    EXPECT_EQ(nav.focusIndex(), std::nullopt);
    EXPECT_EQ(nav.activeScreen(), QStringLiteral("D1"));  // kept from the first try until deactivated
    EXPECT_EQ(navLines(), (QStringList{"[Nav] startPreviewNavigator - activeScreen=D1",
                                       "[Nav] startPreviewNavigator blocked - dock is hovered",
                                       "[Nav] startPreviewNavigator - forward=true startIndex=nil itemCount=6",
                                       "[Nav] startPreviewNavigator blocked - no previewable icons"}));
}

TEST_F(DockPreviewNavigatorTest, LetterNavigationGivesWayToTheNavigatorAndBringsTheSavedAppBack) {
    nav.setFocusIndex(2);
    nav.setLetterNavActive(true);
    nav.setSavedApp(900);
    nav.navigatePreviews(true);
    EXPECT_EQ(calls, QStringList{"activateApp 900"});
    EXPECT_FALSE(nav.isLetterNavActive());
    EXPECT_EQ(nav.focusIndex(), 1);
}

}  // namespace

namespace {

using namespace varomint;

// Icons named by application key; the dock changes under the navigation as applications quit.
class DockRemovedPreviewsTest : public ::testing::Test {
protected:
    DockRemovedPreviewsTest() {
        nav.setEnvironment({.keyboardConfig = [] {
                                WindowPreviewKeyboardConfig c;
                                c.previewsEnabled = true;
                                return c;
                            },
                            .displayUnderPointer = [] { return QStringLiteral("D1"); },
                            .panels = &panels});
        show({"A", "B", "C", "D"});
    }
    void show(QStringList apps) {
        icons = std::move(apps);
        DockNavController::ScreenNavData data;
        data.itemCount = int(icons.size());
        data.isIndexPreviewable = [this](int i) { return i >= 0 && i < icons.size() && !unpreviewable.contains(icons[i]); };
        data.iconIndexToAppKey = [this](int i) { return i >= 0 && i < icons.size() ? std::optional(icons[i]) : std::nullopt; };
        data.appKeyToIconIndex = [this](const QString& key) {
            const qsizetype i = icons.indexOf(key);
            return i < 0 ? std::nullopt : std::optional(int(i));
        };
        nav.registerScreen(QStringLiteral("D1"), generation, data);
    }
    // Focuses `app` moving in `forward`, with one window, then quits it.
    void quit(const QString& app, bool forward) {
        nav.navigatePreviews(forward);
        while (nav.focusIndex() != icons.indexOf(app)) nav.navigatePreviews(forward);
        nav.updatePopoverWindows({{.id = "w", .windowId = 7}});
        nav.performWindowAction(PreviewAction::quit);
        QStringList rest = icons;
        rest.removeAll(app);
        show(rest);
        nav.updatePopoverWindows({});
    }

    platform::test::SimScope sim;
    KeyboardInputRouter router;
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    DockNavController nav{&router};
    QUuid generation = QUuid::createUuid();
    QStringList icons;
    QStringList unpreviewable;
};

TEST_F(DockRemovedPreviewsTest, TheFocusFindsTheNeighbourAgainByApplicationInTheChangedDock) {
    quit("C", true);
    ASSERT_TRUE(nav.handlePreviewsEmptied());
    EXPECT_EQ(nav.focusIndex(), 2);  // D, moved up by one
    nav.deactivate();

    show({"A", "B", "C", "D"});
    quit("C", false);
    ASSERT_TRUE(nav.handlePreviewsEmptied());
    EXPECT_EQ(nav.focusIndex(), 1);  // B
}

TEST_F(DockRemovedPreviewsTest, AGoneNeighbourFallsBackToItsPlaceAndNothingLeftEndsNavigation) {
    nav.navigatePreviews(true);
    nav.navigatePreviews(true);  // on B
    nav.prepareRemovalTarget();
    ASSERT_TRUE(nav.pendingRemovalTarget());
    EXPECT_EQ(nav.pendingRemovalTarget()->next, (DockNavController::PreviewRemovalCandidate{"C", 2}));
    show({"A", "B", "X", "D"});  // C went, another application took its place
    EXPECT_EQ(nav.resolvePendingRemovalTarget(), 2);
    EXPECT_EQ(nav.pendingRemovalTarget(), std::nullopt);
    nav.deactivate();
    EXPECT_FALSE(nav.handlePreviewsEmptied());  // not navigating: nothing changes

    unpreviewable = {"A", "D"};
    show({"A", "B", "D"});
    quit("B", true);
    EXPECT_TRUE(nav.handlePreviewsEmptied());
    EXPECT_FALSE(nav.isActive());
    EXPECT_EQ(nav.focusIndex(), std::nullopt);
}

}  // namespace
