#include "PreviewServiceFixture.h"

#include "VaroMint_Pro/previews/PreviewWindowOrder.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

namespace previews_test {
namespace {

using varomint::WindowPanelSortOrder;

CapturedWindow made(quint32 id, qint32 pid, const QString& bundle, int lastUsedSecondsAgo, int createdSecondsAgo,
                    const QString& title = QString()) {
    const QDateTime base = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    CapturedWindow w;
    w.id = id;
    w.ownerPID = pid;
    w.ownerBundleID = bundle;
    w.title = title.isNull() ? std::optional<QString>() : std::optional<QString>(title);
    w.lastInteractionTime = base.addSecs(-lastUsedSecondsAgo);
    w.creationTime = base.addSecs(-createdSecondsAgo);
    return w;
}

QList<quint32> ids(const QList<CapturedWindow>& windows) {
    QList<quint32> out;
    for (const CapturedWindow& w : windows) out.append(w.id);
    return out;
}

TEST(PreviewOrder, FileBrowserComparison) {
    EXPECT_LT(varomint::localizedStandardCompare(u"App 2", u"App 10"), 0);
    EXPECT_LT(varomint::localizedStandardCompare(u"app 2", u"App 10"), 0);
    EXPECT_EQ(varomint::localizedStandardCompare(u"Mail", u"mail"), 0);
    EXPECT_GT(varomint::localizedStandardCompare(u"Safari", u"Mail"), 0);
    EXPECT_EQ(varomint::localizedStandardCompare(u"Doc 007", u"Doc 7"), 0);
    EXPECT_LT(varomint::localizedStandardCompare(u"Doc", u"Doc 1"), 0);
}

TEST(PreviewOrder, EachOrderWithItsTieBreak) {
    const QList<CapturedWindow> windows = {
        made(1, 10, "b", 30, 100, "  Zeta \n"), made(2, 11, "a", 10, 300, "alpha"), made(3, 12, "c", 10, 200),
        made(4, 13, "d", 50, 50, "   "),
    };
    const QHash<qint32, QString> names{{10, "App 10"}, {11, "App 2"}, {12, "Beta"}, {13, "App 2"}};
    const auto owner = [&](const CapturedWindow& w) { return names.value(w.ownerPID); };
    const struct {
        WindowPanelSortOrder order;
        QList<quint32> expected;
    } cases[] = {
        {WindowPanelSortOrder::recentlyUsed, {3, 2, 1, 4}},  // 2 and 3 tie; 3 was made later
        {WindowPanelSortOrder::creationTime, {4, 1, 3, 2}},
        {WindowPanelSortOrder::appName, {2, 4, 1, 3}},       // "App 2" before "App 10"; ties most recent first
        {WindowPanelSortOrder::windowTitle, {2, 4, 3, 1}},   // "alpha", "App 2" (blank title), "Beta", "Zeta"
    };
    for (const auto& c : cases) {
        QList<CapturedWindow> sorted = windows;
        varomint::sortWindows(sorted, c.order, owner);
        EXPECT_EQ(ids(sorted), c.expected) << int(c.order);
    }
    EXPECT_EQ(varomint::windowTitleSortKey(windows[0], QString()), QStringLiteral("Zeta"));
    EXPECT_EQ(varomint::windowTitleSortKey(made(9, 1, "id.only", 0, 0), QString()), QStringLiteral("id.only"));
}

class PreviewOrderingTest : public PreviewServiceTest {};

TEST_F(PreviewOrderingTest, ReversedListKeepsTheFocusedWindowFirstOnlyWhenAsked) {
    startSettled();
    const platform::RunningApplicationRef mail = running(kMail);
    const QList<CapturedWindow> windows = {made(901, kMail, "com.apple.mail", 1, 10), made(902, kMail, "com.apple.mail", 5, 20),
                                           made(903, kMail, "com.apple.mail", 9, 30)};
    set(K::windowPreviewSortReversed(), true);
    EXPECT_EQ(idsOf(svc().previewsFromWindows(windows, mail)), (QList<qint64>{903, 902, 901}));
    set(K::windowPreviewKeepFocusedFirst(), true);
    const QList<WindowPreview> kept = svc().previewsFromWindows(windows, mail);
    EXPECT_EQ(idsOf(kept), (QList<qint64>{901, 903, 902}));
    EXPECT_TRUE(kept.first().isFocused);
    // The same window twice gives one preview.
    EXPECT_EQ(svc().previewsFromWindows({windows[0], windows[0]}, mail).size(), 1);
}

TEST_F(PreviewOrderingTest, TheFocusedWindowIsTheMostRecentOneThatPassedTheFilters) {
    startSettled();
    // Mail is frontmost; its most recent window moves to the other display and is filtered out.
    sim.desktop().setWindowMinimized(kDraft, false);
    advance(2s);
    await(svc().windowActions().focusWindow(kInbox));
    advance(2s);
    sim.desktop().setWindowFrame(kInbox, {1600, 100, 800, 600});
    advance(2s);
    ASSERT_EQ(await(facade().windowsForPID(kMail)).value(0).id, kInbox);
    set(K::dockPreviewCurrentMonitorOnly(), true);
    const QList<WindowPreview> list = svc().buildPreviews(running(kMail));
    ASSERT_EQ(idsOf(list), QList<qint64>{kDraft});
    EXPECT_TRUE(list.first().isFocused);
}

TEST_F(PreviewOrderingTest, InstancesOfOneApplication) {
    startSettled();
    platform::sim::ApplicationState second = *sim.desktop().application(kMail);
    second.pid = 413;
    second.windows = {quellarix::test::standardWindow(911, QStringLiteral("Other Inbox"))};
    ASSERT_TRUE(sim.desktop().launchApplication(second));
    advance(10s);
    const auto fetchIds = [&] {
        return idsOf(await(svc().fetchPreviews(QString(), running(kMail), false, varomint::PreviewContext::dockPreview)));
    };
    EXPECT_TRUE(fetchIds().contains(911));
    set(K::dockPreviewGroupAppInstances(), false);
    EXPECT_FALSE(fetchIds().contains(911));
    EXPECT_EQ(fetchIds().size(), 2);
}

TEST_F(PreviewOrderingTest, AvailabilityWhenTheFiltersLeaveNothing) {
    startSettled();
    sim.desktop().setWindowMinimized(kShell, true);
    advance(2s);
    EXPECT_TRUE(svc().hasPreviewableWindows(running(kTerminal)));
    set(K::dockPreviewIncludeHiddenWindows(), false);
    EXPECT_FALSE(svc().hasPreviewableWindows(running(kTerminal)));
    EXPECT_FALSE(svc().hasPreviewableWindows(running(kTextEdit)));  // no windows at all
}

TEST_F(PreviewOrderingTest, SwitcherSingleWindowRuleCountsByBundleIdentifier) {
    startSettled();
    set(K::windowSwitcherIgnoreSingleWindowApps(), true);
    const QList<qint64> list = idsOf(await(svc().fetchSwitcherPreviews(false)));
    EXPECT_FALSE(list.contains(kShell));
    EXPECT_TRUE(list.contains(kInbox));
    EXPECT_TRUE(list.contains(kStartPage));
}

TEST(PendingImages, ALaterCaptureWinsAndUnknownWindowsAreDropped) {
    QList<WindowPreview> previews(2);
    previews[0].windowId = 901;
    previews[1].windowId = 902;
    varomint::PendingPreviewImages pending;
    pending.add(901, QImage(4, 4, QImage::Format_ARGB32));
    pending.add(901, QImage(6, 6, QImage::Format_ARGB32));
    pending.add(777, QImage(8, 8, QImage::Format_ARGB32));
    pending.flush(previews);
    ASSERT_TRUE(previews[0].image.has_value());
    EXPECT_EQ(previews[0].image->width(), 6);
    EXPECT_FALSE(previews[1].image.has_value());
    EXPECT_TRUE(pending.isEmpty());
}

}  // namespace
}  // namespace previews_test
