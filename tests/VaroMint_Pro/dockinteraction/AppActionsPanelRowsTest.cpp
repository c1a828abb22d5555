#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/panels/AppActionsPanelRows.h"

#include <QStringList>

namespace dockinteraction_test {
namespace {

using namespace docklaunch_test;
using varomint::AppActionsPanelRows;
using varomint::DockAppState;
using varomint::DockItem;
using Row = AppActionsPanelRows::Row;
using Kind = AppActionsPanelRows::Section::Kind;

// The sections as "kind: row titles" lines, the move-to-desktop row as "<move>".
QStringList shown(const AppActionsPanelRows::Inputs& in) {
    QStringList out;
    for (const auto& s : AppActionsPanelRows::of(in)) {
        static const char* const kinds[] = {"dock", "extra", "window", "commands", "browse", "windows", "quit"};
        QStringList titles;
        for (const auto& e : s.entries) titles << (e.row == Row::moveToDesktop ? QStringLiteral("<move>") : e.title);
        out << QStringLiteral("%1: %2").arg(QLatin1StringView(kinds[int(s.kind)]), titles.join(QStringLiteral(", ")));
    }
    return out;
}

class AppActionsPanelRowsTest : public DockDeskTest {
protected:
    DockAppState running(qint32 pid, const QString& bundle) {
        DockAppState s;
        s.id = s.key = s.bundleIdentifier = bundle;
        s.name = bundle.section(QLatin1Char('.'), -1);
        s.runningApp = sim.platform().workspace().runningApplication(pid);
        s.pid = pid;
        return s;
    }
    static DockItem appItem(const QString& bundle) {
        return DockItem(DockItem::App{.bundleIdentifier = bundle, .name = bundle.section(QLatin1Char('.'), -1)});
    }
};

TEST_F(AppActionsPanelRowsTest, EntriesFollowTheKindOfTile) {
    AppActionsPanelRows::Inputs notRunning;
    notRunning.state.key = notRunning.state.bundleIdentifier = QStringLiteral("com.example.Notes");
    notRunning.state.pinnedItem = appItem(QStringLiteral("com.example.Notes"));
    notRunning.hasApplicationURL = true;
    notRunning.revealTitle = QStringLiteral("Show in Files");
    EXPECT_EQ(shown(notRunning), (QStringList{"dock: Remove from Dock, Show in Files"}))
        << "a pinned item that is not running: the dock section only";

    AppActionsPanelRows::Inputs loose;
    loose.state = running(kSafari, QStringLiteral("com.apple.Safari"));
    loose.hasWindows = true;
    loose.windowPreviewCount = 2;
    loose.hasBundleURL = true;
    loose.appExposeAvailable = true;
    EXPECT_EQ(shown(loose),
              (QStringList{"dock: Keep in Dock, Don't Show in Dock, Ungroup Windows",
                           "window: Hide, Minimize All, Bring All Windows Here, <move>, Show Exposé, Close All Windows",
                           "browse: Browse Commands", "windows: ", "quit: Relaunch, Quit"}));

    // Commands of the menu bar come before browsing them, headed by what they are.
    AppActionsPanelRows::Inputs withCommands = loose;
    withCommands.commandCount = 3;
    EXPECT_EQ(shown(withCommands)[2], QStringLiteral("commands: "));
    const auto commandSections = AppActionsPanelRows::of(withCommands);
    EXPECT_EQ(commandSections[2].header, QStringLiteral("Recent Commands"));
    withCommands.commandsArePinned = true;
    EXPECT_EQ(AppActionsPanelRows::of(withCommands)[2].header, QStringLiteral("Pinned Commands"));
    withCommands.state.pid.reset();
    EXPECT_FALSE(shown(withCommands).contains(QStringLiteral("commands: "))) << "no process, no commands";

    // Pinned elsewhere in the profile: only the removal, and neither hide nor grouping.
    AppActionsPanelRows::Inputs pinnedElsewhere = loose;
    pinnedElsewhere.applicationIsPinned = true;
    pinnedElsewhere.windowsUngrouped = true;
    EXPECT_EQ(shown(pinnedElsewhere).first(), QStringLiteral("dock: Remove from Dock"));

    // A pinned running item, ungrouped, all minimized, with one window and no bundle URL.
    AppActionsPanelRows::Inputs pinned = loose;
    pinned.state.pinnedItem = appItem(QStringLiteral("com.apple.Safari"));
    pinned.windowsUngrouped = true;
    pinned.allWindowsMinimized = true;
    pinned.windowPreviewCount = 1;
    pinned.hasBundleURL = false;
    pinned.appExposeAvailable = false;
    EXPECT_EQ(shown(pinned), (QStringList{"dock: Remove from Dock, Group Windows",
                                          "window: Hide, Restore All, Bring All Windows Here, <move>, Close All Windows",
                                          "browse: Browse Commands", "quit: Quit"}))
        << "one window of an unbound application lists no windows";

    // A window tile with its one window, hidden, with no windows to act on otherwise.
    AppActionsPanelRows::Inputs windowTile = loose;
    windowTile.state.windowID = kStartPage;
    windowTile.windowPreviewCount = 1;
    windowTile.hasWindows = false;
    windowTile.allWindowsHidden = true;
    windowTile.state.pid.reset();
    windowTile.extraActions = {{.id = QStringLiteral("removeFromGroup"), .iconName = QStringLiteral("minus.circle"),
                                .title = QStringLiteral("Remove from Group"), .isDestructive = true}};
    EXPECT_EQ(shown(windowTile), (QStringList{"dock: Keep in Dock, Don't Show in Dock, Ungroup Windows",
                                              "extra: Remove from Group", "window: Unhide", "windows: ",
                                              "quit: Relaunch, Quit"}))
        << "no process id: no command browsing";
    const auto sections = AppActionsPanelRows::of(windowTile);
    EXPECT_TRUE(sections[1].entries[0].isDestructive);
    EXPECT_EQ(sections[1].entries[0].extraId, QStringLiteral("removeFromGroup"));
}

TEST_F(AppActionsPanelRowsTest, ThePinnedTestLooksOnlyAtTopLevelApplicationItems) {
    const DockAppState safari = running(kSafari, QStringLiteral("com.apple.Safari"));
    varomint::DockConfiguration profile;
    profile.pinnedItems = {DockItem(DockItem::AppGroup{.id = QStringLiteral("g"), .name = QStringLiteral("Web"),
                                                       .items = {appItem(QStringLiteral("com.apple.Safari"))}})};
    EXPECT_FALSE(AppActionsPanelRows::appIsPinned(safari, profile));
    profile.pinnedItems << appItem(QStringLiteral("com.apple.Safari"));
    EXPECT_TRUE(AppActionsPanelRows::appIsPinned(safari, profile));

    DockAppState gone;
    gone.key = QStringLiteral("Notes");
    profile.pinnedItems = {DockItem(DockItem::App{.bundleIdentifier = {}, .name = QStringLiteral("  Notes ")})};
    EXPECT_TRUE(AppActionsPanelRows::appIsPinned(gone, profile)) << "without a process the tile's key; a name key is sanitized";
}

}  // namespace
}  // namespace dockinteraction_test
