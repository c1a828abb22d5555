#include "PreviewServiceFixture.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"

namespace previews_test {
namespace {

using varomint::PreviewContext;
using varomint::WindowPreviewInactiveState;

class PreviewListsTest : public PreviewServiceTest {
protected:
    QList<WindowPreview> dockList(qint32 pid) { return svc().buildPreviews(running(pid)); }
    QList<WindowPreview> fetch(qint32 pid, PreviewContext context) {
        return await(svc().fetchPreviews(QString(), running(pid), false, context));
    }
    QList<WindowPreview> switcher(bool frontmostOnly = false) { return await(svc().fetchSwitcherPreviews(frontmostOnly)); }
};

TEST_F(PreviewListsTest, EveryListIsEmptyWhileNotTracking) {
    facade().startTracking();
    advance(3s);
    EXPECT_TRUE(dockList(kMail).isEmpty());
    EXPECT_FALSE(svc().hasPreviewableWindows(running(kMail)));
    EXPECT_TRUE(fetch(kMail, PreviewContext::glance).isEmpty());
}

TEST_F(PreviewListsTest, DockListOfTheFrontmostApplicationMarksItsMostRecentWindow) {
    startSettled();
    const QList<WindowPreview> list = dockList(kMail);
    ASSERT_EQ(list.size(), 2);
    const QList<CapturedWindow> facadeOrder = await(facade().windowsForPID(kMail));
    ASSERT_FALSE(facadeOrder.isEmpty());
    for (const WindowPreview& p : list) {
        SCOPED_TRACE(p.windowId);
        EXPECT_EQ(p.isFocused, p.windowId == facadeOrder.first().id);
        EXPECT_EQ(p.id, QStringLiteral("com.apple.mail-%1").arg(p.windowId));
        EXPECT_EQ(p.appName, QStringLiteral("Mail"));
        EXPECT_EQ(p.bundleId, QStringLiteral("com.apple.mail"));
        EXPECT_EQ(p.ownerPID, kMail);
        EXPECT_EQ(p.inactiveState, p.windowId == kDraft ? std::optional(WindowPreviewInactiveState::minimized)
                                                        : std::nullopt);
    }
    // Safari is not frontmost: nothing is focused in its list.
    for (const WindowPreview& p : dockList(kSafari)) EXPECT_FALSE(p.isFocused) << p.windowId;
}

TEST_F(PreviewListsTest, ContextFiltersAndExclusions) {
    startSettled();
    set(K::dockPreviewIncludeHiddenWindows(), false);
    EXPECT_EQ(idsOf(dockList(kMail)), QList<qint64>{kInbox});
    EXPECT_EQ(fetch(kMail, PreviewContext::glance).size(), 2);  // glance keeps its own settings

    set(K::dockPreviewCurrentSpaceOnly(), true);
    EXPECT_EQ(idsOf(dockList(kSafari)), QList<qint64>{kStartPage});

    set(K::glanceCurrentMonitorOnly(), true);
    EXPECT_TRUE(fetch(kTerminal, PreviewContext::glance).isEmpty());
    pointerAt(QPointF(2000, 500));  // on the second display
    EXPECT_EQ(idsOf(fetch(kTerminal, PreviewContext::glance)), QList<qint64>{kShell});

    set(K::dockPreviewIgnoreSingleWindowApps(), true);
    EXPECT_TRUE(dockList(kTerminal).isEmpty());
    EXPECT_FALSE(svc().hasPreviewableWindows(running(kTerminal)));
    EXPECT_EQ(fetch(kTerminal, PreviewContext::glance).size(), 1);

    set(K::previewExcludedApps(), QSet<QString>{QStringLiteral("com.apple.Terminal")});
    EXPECT_TRUE(fetch(kTerminal, PreviewContext::glance).isEmpty());
    EXPECT_TRUE(await(svc().fetchPreviews(QStringLiteral("com.apple.Terminal"), nullptr, false,
                                          PreviewContext::glance))
                    .isEmpty());
}

TEST_F(PreviewListsTest, FetchWritesItsLogLine) {
    startSettled();
    const QList<WindowPreview> list = await(svc().fetchPreviews(QStringLiteral("com.apple.Safari"), nullptr, true,
                                                                PreviewContext::altTabWindowSwitcher));
    EXPECT_EQ(list.size(), 2);
    const QStringList lines = logLines(QStringLiteral("[Preview] fetch"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(
        QStringLiteral("[Preview] fetch - context=altTabWindowSwitcher refreshFirst=true windows=2 ms=")))
        << lines.first().toStdString();
}

TEST_F(PreviewListsTest, SwitcherListPutsTheMostRecentWindowFirstThenPinnedApplications) {
    startSettled();
    const QList<WindowPreview> all = switcher();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_TRUE(all.first().isFocused);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const WindowPreview& p) { return p.isFocused; }), 1);
    EXPECT_FALSE(idsOf(all).contains(kOwnDock));

    set(K::windowSwitcherPinnedBundleIds(), QStringList{QStringLiteral("com.apple.Terminal"),
                                                        QStringLiteral("com.apple.Safari"),
                                                        QStringLiteral("com.apple.Terminal")});
    const QList<qint64> pinned = idsOf(switcher());
    ASSERT_GE(pinned.size(), 3);
    EXPECT_EQ(pinned.first(), kShell);
    EXPECT_EQ(QSet<qint64>(pinned.begin() + 1, pinned.begin() + 3), (QSet<qint64>{kStartPage, kDocumentation}));
}

TEST_F(PreviewListsTest, SwitcherPlaceholdersForWindowlessApplications) {
    startSettled();
    set(K::windowSwitcherShowWindowlessApps(), true);
    QList<WindowPreview> list = switcher();
    QStringList placeholders;
    for (const WindowPreview& p : list)
        if (p.isPlaceholder()) placeholders.append(p.id);
    EXPECT_EQ(placeholders, (QStringList{QStringLiteral("com.apple.finder--180"), QStringLiteral("com.apple.TextEdit--655")}));
    const WindowPreview& textEdit = list.last();
    EXPECT_EQ(textEdit.windowId, -kTextEdit);
    EXPECT_EQ(textEdit.title, QStringLiteral("No Open Windows"));
    EXPECT_FALSE(textEdit.image.has_value());
    EXPECT_FALSE(textEdit.isFocused);

    // Frontmost only: Mail's windows, and no placeholder of another application.
    const QList<qint64> frontmost = idsOf(switcher(true));
    EXPECT_EQ(QSet<qint64>(frontmost.begin(), frontmost.end()), (QSet<qint64>{kInbox, kDraft}));
    const QStringList fetchLines = logLines(QStringLiteral("[Switcher] fetch"));
    ASSERT_FALSE(fetchLines.isEmpty());
    EXPECT_TRUE(fetchLines.last().contains(QStringLiteral(" previews=2"))) << fetchLines.last().toStdString();
}

}  // namespace
}  // namespace previews_test
