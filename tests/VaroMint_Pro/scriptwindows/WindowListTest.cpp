#include "WindowQueriesFixture.h"

#include "Platform/sim/ApplicationState.h"
#include "VaroMint_Pro/scripting/ApplicationSpecifier.h"
#include "VaroMint_Pro/scripting/WindowQueries.h"

namespace scriptwindows_test {
namespace {

using namespace Qt::StringLiterals;
using varomint::allTrackedWindows;
using varomint::windowsForApplicationSpecifier;

QList<quint32> idsOf(const QList<CapturedWindow>& windows) {
    QList<quint32> ids;
    for (const CapturedWindow& w : windows) ids.append(w.id);
    return ids;
}

// Most recently used first over every application; the program's own window is left out.
const QList<quint32> kDeskOrder{kInbox, kStartPage, kShell, kDocumentation, kDraft, kTen, kNine};

TEST_F(WindowQueriesTest, EveryTrackedWindowButTheProgramsOwnMostRecentFirst) {
    ASSERT_TRUE(store().window(kOwnSettings)) << "the program's own window is tracked, so leaving it out is tested";
    EXPECT_EQ(idsOf(allTrackedWindows(facade())), kDeskOrder);

    touch(kTerminal, kShell, at("2025-03-14T10:00:00Z"));
    touch(kMail, kDraft, at("2025-03-14T09:45:00Z"));
    EXPECT_EQ(idsOf(allTrackedWindows(facade())), (QList<quint32>{kShell, kDraft, kInbox, kStartPage, kDocumentation, kTen, kNine}));
}

// Equal times: the owners' names in the file browser's order, letter case ignored and digit runs by value.
TEST_F(WindowQueriesTest, EqualTimesFollowTheOwnersNamesAsAFileBrowserSortsThem) {
    const QDateTime same = at("2025-03-14T10:00:00Z");
    for (const auto& [pid, id] : {std::pair{kTerminal, kShell}, {kNotes10, kTen}, {kNotes9, kNine}}) touch(pid, id, same);
    // "notes 9" < "Notes 10" < "Terminal"
    EXPECT_EQ(idsOf(allTrackedWindows(facade())).mid(0, 3), (QList<quint32>{kNine, kTen, kShell}));
}

// Owners of one name, letter case aside, keep the order they were collected in (tracked
// applications by pid), whatever their titles or ids.
TEST_F(WindowQueriesTest, EqualTimesAndNamesKeepTheCollectedOrder) {
    platform::sim::ApplicationState twin;
    twin.pid = 300;
    twin.bundleIdentifier = u"com.example.mail-twin"_s;
    twin.name = u"mail"_s;
    platform::sim::WindowState window;
    window.id = 3001;
    window.title = u"Zed"_s;
    window.frame = QRectF(100, 100, 400, 300);
    window.subrole = u"AXStandardWindow"_s;
    window.spaces = {1};
    twin.windows = {window};
    ASSERT_TRUE(desk().launchApplication(twin));
    sim.exec().advance(3s);
    settle();
    ASSERT_TRUE(store().window(3001)) << "the twin's window is tracked";

    const QDateTime same = at("2025-03-14T10:00:00Z");
    touch(300, 3001, same);
    touch(kMail, kInbox, same);
    EXPECT_EQ(idsOf(allTrackedWindows(facade())).mid(0, 2), (QList<quint32>{3001, kInbox}));
}

// Two applications report one window id: it is listed once, as the first application in the
// tracked order reported it, even when the later report is more recent.
TEST_F(WindowQueriesTest, AWindowIdReportedTwiceIsListedOnceAsTheFirstOwnerReportedIt) {
    CapturedWindow copy = stored(kInbox);
    copy.ownerPID = kSafari;
    copy.title = u"Copy"_s;
    copy.lastInteractionTime = at("2025-03-14T11:00:00Z");
    store().modifyWindows(kSafari, [&](quellarix::WindowSet& set) { set.insert(copy); });

    const QList<CapturedWindow> windows = allTrackedWindows(facade());
    EXPECT_EQ(idsOf(windows), kDeskOrder);
    const auto inbox = std::find_if(windows.cbegin(), windows.cend(), [](const CapturedWindow& w) { return w.id == kInbox; });
    ASSERT_NE(inbox, windows.cend());
    EXPECT_EQ(inbox->ownerPID, kMail);
    EXPECT_EQ(inbox->title, u"Inbox"_s);
    EXPECT_EQ(varomint::resolveWindowSpecifier(facade(), u"901"_s).value_or(CapturedWindow{}).ownerPID, kMail);
}

TEST_F(WindowQueriesTest, AnApplicationSpecifierNarrowsTheListToThatApplicationsWindows) {
    touch(kSafari, kDocumentation, at("2025-03-14T10:00:00Z"));
    const QList<quint32> all{kDocumentation, kInbox, kStartPage, kShell, kDraft, kTen, kNine};
    const struct {
        std::optional<QString> specifier;
        QList<quint32> ids;
    } cases[] = {
        {std::nullopt, all},
        {u""_s, all},
        {u" \n\t "_s, all},
        {u"Safari"_s, {kDocumentation, kStartPage}},
        {u"com.apple.mail"_s, {kInbox, kDraft}},
        {u"610"_s, {kShell}},
        {u"TextEdit"_s, {}},
    };
    for (const auto& c : cases) {
        const auto windows = windowsForApplicationSpecifier(facade(), c.specifier);
        ASSERT_TRUE(windows.has_value()) << c.specifier.value_or(u"(none)"_s).toStdString();
        EXPECT_EQ(idsOf(*windows), c.ids) << c.specifier.value_or(u"(none)"_s).toStdString();
    }
}

// The application specifier's own failure is the list's failure, unchanged.
TEST_F(WindowQueriesTest, AnApplicationSpecifierThatNamesNoApplicationFailsAsItDoes) {
    for (const QString& specifier : {u"Nonesuch"_s, u"999999"_s}) {
        const auto windows = windowsForApplicationSpecifier(facade(), specifier);
        ASSERT_FALSE(windows.has_value()) << specifier.toStdString();
        const auto expected = varomint::resolveApplicationSpecifier(specifier, std::nullopt);
        ASSERT_FALSE(expected.has_value());
        EXPECT_EQ(windows.error().kind, expected.error().kind);
        EXPECT_EQ(windows.error().message, expected.error().message);
    }
}

}  // namespace
}  // namespace scriptwindows_test
