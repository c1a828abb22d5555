#include "fixtures/DebugLogLines.h"
#include "Quellarix/Quellarix.h"
#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/icons/AppTileClickHandler.h"
#include "VaroMint_Pro/dock/icons/OptimisticLaunchGate.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace dockclicks_test {
namespace {

using namespace docklaunch_test;
using varomint::AppTileClickHandler;
using varomint::DockAppState;
using varomint::DockClickAction;
using varomint::SingleWindowFallback;
using Settings = AppTileClickHandler::Settings;

// The desk of the dock tests with the debug log on and one tile's click handler over it. The
// window cycler only records what it is asked.
class ClickFixture : public DockDeskTest {
public:
    using DockDeskTest::defaults;
    using DockDeskTest::desk;
    using DockDeskTest::sim;

    ClickFixture() {
        startTracking();
        log = std::make_unique<varomint::test::DebugLogLines>(sim);
    }
    ~ClickFixture() override {
        handler.reset();
        log.reset();
    }

    AppTileClickHandler::Services services() {
        return {.activeWindowHider = &hider,
                .selection = &selection,
                .expansion = &expansion,
                .panels = &panels,
                .optimisticLaunch = &gate,
                .cycle = [this](const DockAppState& s) { calls << QStringLiteral("cycle ") + s.key; },
                .activateWindowTile = [this](const DockAppState& s) { calls << QStringLiteral("activateWindowTile ") + s.key; },
                .centerMouseInFocusedWindow =
                    [this](const quellarix::CapturedWindow& w) { calls << QStringLiteral("centerMouse %1").arg(w.id); }};
    }
    AppTileClickHandler& tile() {
        if (!handler) handler = std::make_unique<AppTileClickHandler>(sim.exec().main(), facade(), services());
        return *handler;
    }

    DockAppState running(qint32 pid, const QString& key) {
        DockAppState s;
        s.id = key;
        s.key = key;
        s.bundleIdentifier = key;
        s.runningApp = sim.platform().workspace().runningApplication(pid);
        s.pid = pid;
        return s;
    }
    void click(const DockAppState& state, Settings settings = {}, bool command = false) {
        tile().handleTap({.state = state, .iconId = state.id, .settings = settings, .commandHeld = command});
    }

    // The "[AppTap]" lines written since the fixture started, without their time stamps.
    QStringList tapLines() {
        QStringList out;
        for (QString text : log->linesFrom(QStringLiteral("[AppTap]"))) {
            // The file writes "tag - detail"; the table writes "tag detail".
            const qsizetype separator = text.indexOf(QStringLiteral(" - "));
            if (separator >= 0) text.remove(separator, 2);
            out << text;
        }
        return out;
    }
    bool minimized(quint32 window) { return desk().window(window).value_or(platform::sim::WindowState{}).minimized; }
    bool hidden(qint32 pid) { return desk().application(pid).value_or(platform::sim::ApplicationState{}).hidden; }
    qsizetype reopens(qint32 pid) {
        qsizetype n = 0;
        for (const auto& e : desk().journal().entries(QStringLiteral("workspace.reopen")))
            if (e.fields.value(QStringLiteral("pid")).toInteger() == pid) ++n;
        return n;
    }

    std::unique_ptr<varomint::test::DebugLogLines> log;
    varomint::ActiveWindowHider hider{windowLibrary()};
    varomint::DockSelectionState selection;
    varomint::DockExpansionController expansion;
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    varomint::OptimisticLaunchGate gate{sim.exec().main()};
    QStringList calls;
    std::unique_ptr<AppTileClickHandler> handler;
};

const QString kMailID = QStringLiteral("com.apple.mail");
const QString kSafariID = QStringLiteral("com.apple.Safari");
const QString kTerminalID = QStringLiteral("com.apple.Terminal");
const QString kTextEditID = QStringLiteral("com.apple.TextEdit");

QString runningTap(const QString& key, qint32 pid, bool active, bool hidden, int count, const char* action,
                   const char* fallback = "doNothing") {
    return QStringLiteral("[AppTap] running app tap key=%1 pid=%2 isActive=%3 isHidden=%4 windowCount=%5 clickAction=%6 "
                          "singleWindowFallback=%7")
        .arg(key)
        .arg(pid)
        .arg(active ? "true" : "false", hidden ? "true" : "false")
        .arg(count)
        .arg(QLatin1StringView(action), QLatin1StringView(fallback));
}

struct TapCase {
    const char* name;
    std::function<void(ClickFixture&)> arrange;
    std::function<DockAppState(ClickFixture&)> tile;
    Settings settings;
    QStringList lines;
    std::function<void(ClickFixture&)> check;
};
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

const auto nothing = [](ClickFixture&) {};
const auto mail = [](ClickFixture& f) { return f.running(kMail, kMailID); };
const auto safari = [](ClickFixture& f) { return f.running(kSafari, kSafariID); };
const auto terminal = [](ClickFixture& f) { return f.running(kTerminal, kTerminalID); };
const auto front = [](qint32 pid) { return [pid](ClickFixture& f) { f.desk().activateApplication(pid); }; };

Settings action(DockClickAction a, SingleWindowFallback fb = SingleWindowFallback::doNothing) {
    return {.clickAction = a, .singleWindowFallback = fb};
}

QList<TapCase> tapCases() {
    using A = DockClickAction;
    using F = SingleWindowFallback;
    return {
        {"minimize, active, one window minimized: restores it and activates", nothing, mail, action(A::minimize),
         {runningTap(kMailID, kMail, true, false, 2, "minimize"),
          QStringLiteral("[AppTap] restoreAppWindows key=com.apple.mail action=minimize")},
         [](ClickFixture& f) { EXPECT_FALSE(f.minimized(kDraft)); }},
        {"minimize, active, all visible: minimizes every window", front(kSafari), safari, action(A::minimize),
         {runningTap(kSafariID, kSafari, true, false, 2, "minimize"),
          QStringLiteral("[AppTap] hideAppWindows key=com.apple.Safari action=minimize")},
         [](ClickFixture& f) {
             EXPECT_TRUE(f.minimized(kStartPage));
             EXPECT_TRUE(f.minimized(kDocumentation));
         }},
        {"minimize, inactive, none minimized: cycles", nothing, safari, action(A::minimize),
         {runningTap(kSafariID, kSafari, false, false, 2, "minimize")},
         [](ClickFixture& f) { EXPECT_EQ(f.calls, QStringList{"cycle com.apple.Safari"}); }},
        {"hide, hidden: unhides and activates", [](ClickFixture& f) { f.desk().setApplicationHidden(kSafari, true); },
         safari, action(A::hide),
         {runningTap(kSafariID, kSafari, false, true, 2, "hide"),
          QStringLiteral("[AppTap] restoreAppWindows key=com.apple.Safari action=hide")},
         [](ClickFixture& f) {
             EXPECT_FALSE(f.hidden(kSafari));
             EXPECT_EQ(f.desk().frontmostPid(), kSafari);
         }},
        {"hide, active: hides", nothing, mail, action(A::hide),
         {runningTap(kMailID, kMail, true, false, 2, "hide"),
          QStringLiteral("[AppTap] hideAppWindows key=com.apple.mail action=hide")},
         [](ClickFixture& f) { EXPECT_TRUE(f.hidden(kMail)); }},
        {"hide, inactive and shown: cycles", nothing, safari, action(A::hide),
         {runningTap(kSafariID, kSafari, false, false, 2, "hide")},
         [](ClickFixture& f) { EXPECT_EQ(f.calls, QStringList{"cycle com.apple.Safari"}); }},
        {"cycleWindows, several windows: cycles", nothing, mail, action(A::cycleWindows, F::minimize),
         {runningTap(kMailID, kMail, true, false, 2, "cycleWindows", "minimize")},
         [](ClickFixture& f) { EXPECT_EQ(f.calls, QStringList{"cycle com.apple.mail"}); }},
        {"cycleWindows, fallback minimize, active with one window: minimizes it", front(kTerminal), terminal,
         action(A::cycleWindows, F::minimize),
         {runningTap(kTerminalID, kTerminal, true, false, 1, "cycleWindows", "minimize"),
          QStringLiteral("[AppTap] hideSingleWindow key=com.apple.Terminal fallback=minimize")},
         [](ClickFixture& f) { EXPECT_TRUE(f.minimized(1401)); }},
        {"cycleWindows, fallback minimize, active with its one window minimized: restores it",
         [](ClickFixture& f) {
             f.desk().activateApplication(kTerminal);
             f.desk().setWindowMinimized(1401, true);
         },
         terminal, action(A::cycleWindows, F::minimize),
         {runningTap(kTerminalID, kTerminal, true, false, 1, "cycleWindows", "minimize"),
          QStringLiteral("[AppTap] restoreSingleWindow key=com.apple.Terminal fallback=minimize")},
         [](ClickFixture& f) { EXPECT_FALSE(f.minimized(1401)); }},
        {"cycleWindows, fallback hide, active with one window: hides", front(kTerminal), terminal,
         action(A::cycleWindows, F::hide),
         {runningTap(kTerminalID, kTerminal, true, false, 1, "cycleWindows", "hide"),
          QStringLiteral("[AppTap] hideSingleWindow key=com.apple.Terminal fallback=hide")},
         [](ClickFixture& f) { EXPECT_TRUE(f.hidden(kTerminal)); }},
        {"cycleWindows, fallback set, inactive with one window: cycles", nothing, terminal,
         action(A::cycleWindows, F::minimize),
         {runningTap(kTerminalID, kTerminal, false, false, 1, "cycleWindows", "minimize")},
         [](ClickFixture& f) {
             EXPECT_EQ(f.calls, QStringList{"cycle com.apple.Terminal"});
             EXPECT_FALSE(f.minimized(1401));
         }},
        {"doNothing, active: nothing at all", nothing, mail, action(A::doNothing),
         {QStringLiteral("[AppTap] do nothing for active app key=com.apple.mail")},
         [](ClickFixture& f) {
             EXPECT_TRUE(f.calls.isEmpty());
             EXPECT_TRUE(f.minimized(kDraft));
         }},
        {"doNothing, inactive with a minimized window: restores it", front(kSafari), mail, action(A::doNothing),
         {runningTap(kMailID, kMail, false, false, 2, "doNothing"),
          QStringLiteral("[AppTap] restoreAppWindows key=com.apple.mail action=doNothing")},
         [](ClickFixture& f) {
             EXPECT_FALSE(f.minimized(kDraft));
             EXPECT_EQ(f.desk().frontmostPid(), kMail);
         }},
        {"stashed windows: brought back even under doNothing on the active app, then the first is focused",
         [](ClickFixture& f) { ASSERT_TRUE(f.hider.hideActiveWindow().has_value()); }, mail, action(A::doNothing),
         {QStringLiteral("[AppTap] restore stashed windows key=com.apple.mail")},
         [](ClickFixture& f) {
             EXPECT_TRUE(f.hider.hiddenWindowIDs(kMail).isEmpty());
             EXPECT_FALSE(f.desk().isStashed(kInbox));
             EXPECT_EQ(f.calls, QStringList{"centerMouse 901"});
         }},
        {"bound to one window: focuses it, no click action", nothing,
         [](ClickFixture& f) {
             DockAppState s = f.running(kSafari, kSafariID);
             s.windowID = kDocumentation;
             return s;
         },
         action(A::minimize), {QStringLiteral("[AppTap] focus bound window key=com.apple.Safari windowId=1202")},
         [](ClickFixture& f) { EXPECT_EQ(f.calls, QStringList{"activateWindowTile com.apple.Safari"}); }},
        {"bound to one window of the active app under doNothing: nothing", nothing,
         [](ClickFixture& f) {
             DockAppState s = f.running(kMail, kMailID);
             s.windowID = kInbox;
             return s;
         },
         action(A::doNothing), {QStringLiteral("[AppTap] do nothing for active app key=com.apple.mail")},
         [](ClickFixture& f) { EXPECT_TRUE(f.calls.isEmpty()); }},
        {"no windows: the reopen event, then activation", nothing,
         [](ClickFixture& f) { return f.running(kTextEdit, kTextEditID); }, {},
         {QStringLiteral("[AppTap] reopen (no windows) key=com.apple.TextEdit pid=655")},
         [](ClickFixture& f) {
             EXPECT_EQ(f.reopens(kTextEdit), 1);
             EXPECT_EQ(f.desk().frontmostPid(), kTextEdit);
         }},
        {"no windows, excluded from accessibility: only activated",
         [](ClickFixture& f) { f.defaults().set(varomint::SettingsKeys::accessibilityExcludedApps(), {kTextEditID}); },
         [](ClickFixture& f) { return f.running(kTextEdit, kTextEditID); }, {},
         {QStringLiteral("[AppTap] reopen (no windows) key=com.apple.TextEdit pid=655")},
         [](ClickFixture& f) {
             EXPECT_EQ(f.reopens(kTextEdit), 0);
             EXPECT_EQ(f.desk().frontmostPid(), kTextEdit);
         }},
        {"no process id: counts as having windows, never reopened", nothing,
         [](ClickFixture& f) {
             DockAppState s = f.running(kTextEdit, kTextEditID);
             s.pid.reset();
             return s;
         },
         {}, {runningTap(kTextEditID, kTextEdit, false, false, 0, "cycleWindows")},
         [](ClickFixture& f) {
             EXPECT_EQ(f.reopens(kTextEdit), 0);
             EXPECT_EQ(f.calls, QStringList{"cycle com.apple.TextEdit"});
         }},
        {"launching: a pinned app not running shows the launching state and is opened",
         [](ClickFixture& f) {
             f.sim.workspace().setInstalledApplication(QStringLiteral("com.example.Notes"),
                                                       QStringLiteral("/Applications/Notes.app"));
         },
         [](ClickFixture&) {
             DockAppState s;
             s.id = s.key = s.bundleIdentifier = QStringLiteral("com.example.Notes");
             s.pinnedItem = varomint::DockItem(varomint::DockItem::App{
                 .bundleIdentifier = s.bundleIdentifier, .name = QStringLiteral("Notes"),
                 .applicationPath = QStringLiteral("/Applications/Notes.app")});
             return s;
         },
         {}, {QStringLiteral("[AppTap] launch (not running) key=com.example.Notes")},
         [](ClickFixture& f) {
             EXPECT_TRUE(f.gate.isLaunching());
             EXPECT_EQ(f.desk().journal().count(QStringLiteral("workspace.openApplication")), 1);
         }},
        {"not running and not pinned: nothing opens, no launching state", nothing,
         [](ClickFixture&) {
             DockAppState s;
             s.id = s.key = QStringLiteral("gone");
             return s;
         },
         {}, {QStringLiteral("[AppTap] launch (not running) key=gone")},
         [](ClickFixture& f) {
             EXPECT_FALSE(f.gate.isLaunching());
             EXPECT_EQ(f.desk().journal().count(QStringLiteral("workspace.openApplication")), 0);
         }},
    };
}

class TapDecisionTable : public ClickFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapDecisionTable, DecidesInOrderAndLogsEachDecision) {
    const TapCase& c = GetParam();
    c.arrange(*this);
    settle();
    selection.setSelectedIds({QStringLiteral("other")});
    click(c.tile(*this), c.settings);
    advance(1s);
    settle();
    EXPECT_EQ(tapLines(), c.lines);
    EXPECT_TRUE(selection.selectedIds().isEmpty()) << "every plain click clears the selection first";
    EXPECT_GT(expansion.lastActivationTime(), 0);
    EXPECT_FALSE(tile().clickActionInFlight());
    c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Cases, TapDecisionTable, ::testing::ValuesIn(tapCases()),
                         [](const auto& paramInfo) { return std::to_string(paramInfo.index); });

TEST_F(ClickFixture, ACommandClickTogglesTheSelectionAndDoesNothingElse) {
    const DockAppState safariTile = safari(*this);
    click(safariTile, {}, true);
    EXPECT_EQ(selection.selectedIds(), QSet<QString>{kSafariID});
    click(safariTile, {}, true);
    EXPECT_TRUE(selection.selectedIds().isEmpty());

    // Without a selection state the click still ends there.
    handler = std::make_unique<AppTileClickHandler>(sim.exec().main(), facade(), [this] {
        auto s = services();
        s.selection = nullptr;
        return s;
    }());
    click(safariTile, {}, true);
    advance(1s);
    settle();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(tapLines().isEmpty());
    EXPECT_EQ(expansion.lastActivationTime(), 0);
}

TEST_F(ClickFixture, AToggleInFlightDropsTheNextToggleButNeverACycle) {
    desk().activateApplication(kSafari);
    settle();
    const DockAppState tileState = safari(*this);
    click(tileState, action(DockClickAction::minimize));
    EXPECT_TRUE(tile().clickActionInFlight());
    click(tileState, action(DockClickAction::minimize));
    click(tileState, action(DockClickAction::cycleWindows));
    EXPECT_EQ(calls, QStringList{"cycle com.apple.Safari"});
    advance(1s);
    settle();
    EXPECT_FALSE(tile().clickActionInFlight());
    EXPECT_TRUE(minimized(kStartPage));
    EXPECT_TRUE(minimized(kDocumentation));
    EXPECT_EQ(tapLines(),
              (QStringList{runningTap(kSafariID, kSafari, true, false, 2, "minimize"),
                           runningTap(kSafariID, kSafari, true, false, 2, "minimize"),
                           QStringLiteral("[AppTap] drop click (toggle in flight) key=com.apple.Safari"),
                           runningTap(kSafariID, kSafari, true, false, 2, "cycleWindows"),
                           QStringLiteral("[AppTap] hideAppWindows key=com.apple.Safari action=minimize")}));

    // The next click, the flag cleared, restores what the first minimized.
    click(tileState, action(DockClickAction::minimize));
    advance(1s);
    settle();
    EXPECT_EQ(tapLines().last(), QStringLiteral("[AppTap] restoreAppWindows key=com.apple.Safari action=minimize"));
    EXPECT_FALSE(minimized(kStartPage));
    EXPECT_FALSE(minimized(kDocumentation));
}

// A tile removed while its toggle waits for the library: the task is cancelled with it and
// touches no window for the tile that is gone.
TEST_F(ClickFixture, AToggleEndsWithItsTile) {
    desk().activateApplication(kSafari);
    settle();
    click(safari(*this), action(DockClickAction::minimize));
    handler.reset();
    advance(1s);
    settle();
    EXPECT_FALSE(minimized(kStartPage));
    EXPECT_FALSE(minimized(kDocumentation));
}

TEST_F(ClickFixture, TheFocusAfterAStashRestoreEndsWithItsTile) {
    ASSERT_TRUE(hider.hideActiveWindow().has_value());
    desk().activateApplication(kSafari);
    settle();
    click(mail(*this));
    advance(60ms);  // within the pause before the focus
    handler.reset();
    advance(1s);
    settle();
    EXPECT_FALSE(desk().isStashed(kInbox)) << "the restore itself happens at the click";
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(desk().frontmostPid(), kSafari);
}

}  // namespace
}  // namespace dockclicks_test
