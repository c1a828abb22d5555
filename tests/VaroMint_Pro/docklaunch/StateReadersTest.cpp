#include "DockDeskFixture.h"

#include "Quellarix/facade/AppBadgeState.h"
#include "VaroMint_Pro/dock/icons/AppGroupBadgeReader.h"
#include "VaroMint_Pro/dock/icons/AppStateReaders.h"
#include "VaroMint_Pro/dock/icons/FrontmostAppReader.h"
#include "VaroMint_Pro/dock/icons/LaunchingAppReader.h"
#include "VaroMint_Pro/dock/icons/WindowStateReader.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/previews/dock/FilterPreviewsToWindow.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace varomint {
inline std::ostream& operator<<(std::ostream& out, const WindowStateSnapshot& s) {
    return out << "{count " << s.count << ", allMinimized " << s.allMinimized << ", hasWindows " << s.hasWindows
               << ", badge " << s.hasNotificationBadge << "/" << s.notificationCount.value_or(-1) << ", front "
               << s.frontWindowID.value_or(0) << ", title '" << s.boundWindowTitle.value_or("<none>").toStdString()
               << "'}";
}
}  // namespace varomint

namespace docklaunch_test {
namespace {

using varomint::AppGroupBadgeReader;
using varomint::FrontmostAppReader;
using varomint::GroupBadgeSnapshot;
using varomint::LaunchingAppReader;
using varomint::WindowStateReader;
using varomint::WindowStateSnapshot;
using Desk = platform::sim::Desktop;

const QString kMailID = QStringLiteral("com.apple.mail");
const QString kSafariID = QStringLiteral("com.apple.Safari");
const QString kTerminalID = QStringLiteral("com.apple.Terminal");

class StateReadersTest : public DockDeskTest {
protected:
    StateReadersTest() { startTracking(); }
};

struct WindowStateCase {
    const char* name;
    WindowStateReader::Fields fields;
    std::function<void(Desk&)> change;
    WindowStateSnapshot expected;
};

void PrintTo(const WindowStateCase& c, std::ostream* out) { *out << c.name; }

QList<WindowStateCase> windowStateCases() {
    const auto mail = [](bool badges = false) {
        return WindowStateReader::Fields{.pid = kMail, .bundleIdentifier = kMailID, .enableNotificationBadges = badges};
    };
    const auto mailBound = [](quint32 window) {
        return WindowStateReader::Fields{
            .pid = kMail, .bundleIdentifier = kMailID, .tracksFrontWindow = true, .boundWindowID = window};
    };
    const auto none = [](Desk&) {};
    return {
        {"no process: nothing known, not shown as empty", {.bundleIdentifier = kMailID}, none,
         {.count = 0, .allMinimized = false, .hasWindows = true}},
        {"windows, one minimized", mail(), none, {.count = 2, .hasWindows = true}},
        {"no windows", {.pid = kTextEdit, .bundleIdentifier = QStringLiteral("com.apple.TextEdit")}, none,
         {.count = 0, .hasWindows = false}},
        {"every window minimized", mail(), [](Desk& d) { d.setWindowMinimized(kInbox, true); },
         {.count = 2, .allMinimized = true, .hasWindows = true}},
        {"every window hidden with its application", {.pid = kSafari, .bundleIdentifier = kSafariID},
         [](Desk& d) { d.setApplicationHidden(kSafari, true); },
         {.count = 2, .allMinimized = true, .hasWindows = true}},
        {"badges off hide a shown badge", mail(false), [](Desk& d) { d.setDockBadge(kMailID, QStringLiteral("4")); },
         {.count = 2, .hasWindows = true}},
        {"a numeric badge", mail(true), [](Desk& d) { d.setDockBadge(kMailID, QStringLiteral("4")); },
         {.count = 2, .hasWindows = true, .hasNotificationBadge = true, .notificationCount = 4}},
        {"a badge without a number", mail(true), [](Desk& d) { d.setDockBadge(kMailID, QStringLiteral("!")); },
         {.count = 2, .hasWindows = true, .hasNotificationBadge = true}},
        {"bound: front window and trimmed title", mailBound(kInbox),
         [](Desk& d) { d.setWindowTitle(kInbox, QStringLiteral("  Inbox \n")); },
         {.count = 2, .hasWindows = true, .frontWindowID = kInbox, .boundWindowTitle = QStringLiteral("Inbox")}},
        {"bound: the front window follows use", mailBound(kDraft), 
         [](Desk& d) {
             d.setWindowMinimized(kDraft, false);
             d.raiseWindow(kDraft);
         },
         {.count = 2, .hasWindows = true, .frontWindowID = kDraft, .boundWindowTitle = QStringLiteral("Draft")}},
        {"bound: a blank title gives the application's name", mailBound(kInbox),
         [](Desk& d) { d.setWindowTitle(kInbox, QStringLiteral(" \t ")); },
         {.count = 2, .hasWindows = true, .frontWindowID = kInbox}},
        {"bound: a window of another process", mailBound(kStartPage), none,
         {.count = 2, .hasWindows = true, .frontWindowID = kInbox}},
        {"unbound tiles track no front window", {.pid = kSafari, .boundWindowID = kDocumentation}, none,
         {.count = 2, .hasWindows = true, .boundWindowTitle = QStringLiteral("Documentation")}},
    };
}

// Each case on a fresh desk.
class WindowStateTable : public StateReadersTest, public ::testing::WithParamInterface<WindowStateCase> {};

TEST_P(WindowStateTable, SnapshotFromTheFacade) {
    const WindowStateCase& c = GetParam();
    c.change(desk());
    advance(6s);  // the window events and a badge poll
    settle();
    EXPECT_EQ(WindowStateReader::evaluate(facade(), c.fields), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowStateTable, ::testing::ValuesIn(windowStateCases()),
                         [](const auto& paramInfo) { return std::to_string(paramInfo.index); });

TEST_F(StateReadersTest, TheWindowStateCellIsWrittenFirstAndThenOnlyOnChange) {
    QList<WindowStateSnapshot> writes;
    WindowStateReader reader(facade(), {.pid = kMail, .bundleIdentifier = kMailID, .enableNotificationBadges = true},
                             [&](const WindowStateSnapshot& s) { writes.append(s); });
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.last().count, 2);

    desk().setWindowTitle(kInbox, QStringLiteral("Inbox (3)"));  // nothing the snapshot holds
    settle();
    EXPECT_EQ(writes.size(), 1);

    desk().setWindowMinimized(kInbox, true);
    advance(1s);
    settle();
    ASSERT_EQ(writes.size(), 2);
    EXPECT_TRUE(writes.last().allMinimized);

    desk().setDockBadge(kMailID, QStringLiteral("12"));
    advance(6s);
    settle();
    ASSERT_EQ(writes.size(), 3);
    EXPECT_EQ(writes.last().notificationCount, 12);

    ASSERT_TRUE(desk().terminateApplication(kMail));
    advance(1s);
    settle();
    EXPECT_EQ(writes.last().count, 0);
    EXPECT_FALSE(writes.last().hasWindows);
}

struct GroupBadgeCase {
    const char* name;
    QStringList members;
    bool badges;
    GroupBadgeSnapshot expected;
};

TEST_F(StateReadersTest, GroupBadgeSumsEachMemberOnce) {
    desk().setDockBadge(kMailID, QStringLiteral("3"));
    desk().setDockBadge(kSafariID, QStringLiteral("2"));
    desk().setDockBadge(kTerminalID, QStringLiteral(""));
    advance(6s);
    settle();
    const QList<GroupBadgeCase> cases{
        {"badges off", {kMailID, kSafariID}, false, {}},
        {"two counts added", {kMailID, kSafariID}, true, {.hasBadge = true, .notificationCount = 5}},
        {"a member listed twice counts once", {kMailID, kMailID, QString(), kSafariID}, true,
         {.hasBadge = true, .notificationCount = 5}},
        {"badges without a number", {kTerminalID}, true, {.hasBadge = true}},
        {"no member badged", {QStringLiteral("com.apple.TextEdit"), QString()}, true, {}},
    };
    for (const GroupBadgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppGroupBadgeReader::makeSnapshot(facade(), c.members, c.badges), c.expected);
    }

    QList<GroupBadgeSnapshot> writes;
    AppGroupBadgeReader reader(facade(), {kMailID, kSafariID}, true,
                               [&](const GroupBadgeSnapshot& s) { writes.append(s); });
    desk().clearDockBadge(kSafariID);
    advance(6s);
    settle();
    EXPECT_EQ(writes, (QList<GroupBadgeSnapshot>{{true, 5}, {true, 3}}));
}

struct FrontmostCase {
    const char* name;
    std::optional<QString> appKey;
    QSet<qint32> pids;
    bool expected;
};

TEST_F(StateReadersTest, FrontmostByProcessElseByKey) {
    const QList<FrontmostCase> cases{
        {"its process is frontmost", std::nullopt, {kMail}, true},
        {"another process", kMailID, {kSafari}, false},  // the processes decide, not the key
        {"by key without processes", kMailID, {}, true},
        {"neither key nor processes", std::nullopt, {}, false},
    };
    for (const FrontmostCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FrontmostAppReader::isFocused(facade().frontmostApplication(), c.appKey, c.pids), c.expected);
    }

    QList<bool> writes;
    FrontmostAppReader reader(facade(), kSafariID, {kSafari}, [&](bool focused) { writes.append(focused); });
    desk().activateApplication(kSafari);
    settle();
    desk().raiseWindow(kDocumentation);  // inside the frontmost process: no change
    settle();
    desk().activateApplication(kTerminal);
    settle();
    EXPECT_EQ(writes, (QList<bool>{false, true, false}));
}

TEST_F(StateReadersTest, LaunchingWhileTheSystemReportsIt) {
    QList<bool> writes;
    LaunchingAppReader reader(facade(), kNotesID, [&](bool l) { writes.append(l); });
    launchNotes();
    EXPECT_TRUE(LaunchingAppReader::isLaunching(facade().launchingApplications(), kNotesID));
    EXPECT_FALSE(LaunchingAppReader::isLaunching(facade().launchingApplications(), kMailID));
    advance(10s);
    settle();
    EXPECT_EQ(writes, (QList<bool>{false, true, false}));
}

TEST_F(StateReadersTest, ATileGetsItsThreeReadersFromItsState) {
    varomint::DockAppState state;
    state.key = kSafariID;
    state.bundleIdentifier = kSafariID;
    state.pid = kSafari;
    state.windowID = kDocumentation;
    WindowStateSnapshot snapshot;
    std::optional<bool> focused;
    std::optional<bool> launching;
    varomint::AppStateReaders readers(facade(), state, false,
                                      {.windowSnapshot = [&](const WindowStateSnapshot& s) { snapshot = s; },
                                       .isFocused = [&](bool f) { focused = f; },
                                       .isLaunching = [&](bool l) { launching = l; }});
    EXPECT_TRUE(readers.windowState().fields().tracksFrontWindow);
    EXPECT_EQ(snapshot.frontWindowID, kStartPage);
    EXPECT_EQ(snapshot.boundWindowTitle, QStringLiteral("Documentation"));
    EXPECT_EQ(focused, false);
    EXPECT_EQ(launching, false);
    desk().activateApplication(kSafari);
    settle();
    EXPECT_EQ(focused, true);
}

TEST(FilterPreviewsToWindow, KeepsTheBoundWindowWithoutNarrowingIds) {
    const auto previews = [](QList<qint64> ids) {
        QList<varomint::WindowPreview> list;
        for (qint64 id : ids) list.append({.id = QString::number(id), .windowId = id});
        return list;
    };
    const auto ids = [](const QList<varomint::WindowPreview>& list) {
        QList<qint64> out;
        for (const auto& p : list) out.append(p.windowId);
        return out;
    };
    const qint64 beyond32 = (qint64(1) << 32) + kInbox;
    const QList<qint64> all{kStartPage, -qint64(kInbox), beyond32, kInbox, kDraft};
    EXPECT_EQ(ids(varomint::filterPreviewsToWindow(std::nullopt, previews(all))), all);
    EXPECT_EQ(ids(varomint::filterPreviewsToWindow(kInbox, previews(all))), QList<qint64>{kInbox});
    EXPECT_TRUE(varomint::filterPreviewsToWindow(kDocumentation, previews(all)).isEmpty());
}

}  // namespace
}  // namespace docklaunch_test
