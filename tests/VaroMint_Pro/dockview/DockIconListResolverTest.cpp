#include "FakeDockIconSources.h"
#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "VaroMint_Pro/dock/view/lists/DockIconListResolver.h"

#include "Platform/sim/SimProcessInfo.h"
#include "Platform/sim/SimWorkspace.h"

#include <QStringList>

namespace dockview_test {
namespace {

using docklaunch_test::kFinder;
using docklaunch_test::kMail;
using docklaunch_test::kSafari;
using docklaunch_test::kTerminal;
using docklaunch_test::kTextEdit;
using varomint::DockAppState;
using varomint::DockIconListResolver;
using varomint::DockIconModel;
using varomint::DockIconResolutionInputs;
using varomint::DockItem;

DockItem app(const char* bundle, const char* name) {
    return DockItem(DockItem::App{.bundleIdentifier = QString::fromLatin1(bundle), .name = QString::fromLatin1(name)});
}

quellarix::CapturedWindow window(quint32 id, qint32 pid, int createdAt, const char* title = "") {
    quellarix::CapturedWindow w;
    w.id = id;
    w.ownerPID = pid;
    w.title = QString::fromLatin1(title);
    w.creationTime = QDateTime::fromSecsSinceEpoch(1'700'000'000 + createdAt, Qt::UTC);
    return w;
}

QStringList idsOf(const QList<DockIconModel>& models) {
    QStringList ids;
    for (const DockIconModel& m : models) ids.append(m.id());
    return ids;
}

QStringList idsOf(const QList<DockAppState>& states) {
    QStringList ids;
    for (const DockAppState& s : states) ids.append(s.id);
    return ids;
}

class DockIconListResolverTest : public docklaunch_test::DockDeskTest {
protected:
    DockIconListResolverTest() {
        for (qint32 pid : {kFinder, kMail, kSafari, kTerminal, kTextEdit})
            sources.tracked.append(sim.workspace().runningApplication(pid));
        sources.windowsByPid.insert(kMail, {window(901, kMail, 10), window(902, kMail, 20)});
        sources.windowsByPid.insert(kSafari, {window(1201, kSafari, 5)});
        sources.windowsByPid.insert(kTerminal, {window(1401, kTerminal, 7)});
    }
    platform::RunningApplicationRef running(qint32 pid) const { return sources.runningApplication(pid); }

    FakeDockIconSources sources;
    DockIconListResolver resolver{sources};
    DockIconResolutionInputs inputs;
};

TEST_F(DockIconListResolverTest, PinnedTilesFollowTheProfileAndMatchTheirRunningApplications) {
    const QList<DockItem> pinned = {
        app("com.apple.mail", "Mail"),
        DockItem(DockItem::Folder{.path = QStringLiteral("/home/u/Documents"), .name = QStringLiteral("Documents")}),
        DockItem(DockItem::Separator{.id = QStringLiteral("s1")}),
        app("com.example.Notes", "Notes"),
        app("com.apple.mail", "Mail again"),  // the same id: the first one wins
        DockItem(DockItem::RunningAppsAnchor{}),
    };
    sources.tints.insert(QStringLiteral("com.apple.mail"), {QColor(Qt::red)});
    inputs.cardTintEnabled = true;
    const QList<DockIconModel> models = resolver.resolvePinnedIcons(pinned, inputs);
    EXPECT_EQ(idsOf(models), (QStringList{QStringLiteral("app:com.apple.mail"), QStringLiteral("folder:/home/u/Documents"),
                                          QStringLiteral("s1"), QStringLiteral("app:com.example.Notes"),
                                          QStringLiteral("runningAppsAnchor")}));
    const auto& mail = std::get<DockAppState>(models[0].value());
    EXPECT_EQ(mail.pid, kMail);
    EXPECT_EQ(mail.cardTintColors, QList<QColor>{QColor(Qt::red)});
    const auto& notes = std::get<DockAppState>(models[3].value());
    EXPECT_FALSE(notes.runningApp);
    EXPECT_TRUE(notes.cardTintColors.isEmpty());

    // Mail is pinned, so only the others run in the running section; those without windows only
    // when windowless applications are shown or while they launch.
    EXPECT_EQ(idsOf(resolver.resolveRunningAppStates(pinned, inputs)),
              (QStringList{QStringLiteral("com.apple.Safari_523"), QStringLiteral("com.apple.Terminal_610")}));
    sources.launching = {running(kTextEdit)};
    inputs.hiddenRunningApps = {QStringLiteral("com.apple.Safari")};
    EXPECT_EQ(idsOf(resolver.resolveRunningAppStates(pinned, inputs)),
              (QStringList{QStringLiteral("com.apple.Terminal_610"), QStringLiteral("com.apple.TextEdit_655")}));
    inputs.showWindowlessRunningApps = true;
    EXPECT_EQ(idsOf(resolver.resolveRunningAppStates(pinned, inputs)),
              (QStringList{QStringLiteral("com.apple.finder_180"), QStringLiteral("com.apple.Terminal_610"),
                           QStringLiteral("com.apple.TextEdit_655")}));
    // The program itself, where the window system lists it among the applications, never shows.
    sources.own = kTerminal;
    EXPECT_EQ(idsOf(resolver.resolveRunningAppStates(pinned, inputs)),
              (QStringList{QStringLiteral("com.apple.finder_180"), QStringLiteral("com.apple.TextEdit_655")}));
}

TEST_F(DockIconListResolverTest, AnApplicationShownWindowByWindowGetsATileForEachWindowInCreationOrder) {
    inputs.ungroupedWindowApps = {QStringLiteral("com.apple.mail"), QStringLiteral("com.apple.Terminal")};
    // Created at 30, 10, 10: the tie goes by window id.
    sources.windowsByPid[kMail] = {window(905, kMail, 30, "C"), window(904, kMail, 10, "B"), window(903, kMail, 10, " A ")};
    const QList<DockItem> pinned = {app("com.apple.mail", "Mail"), app("com.example.Notes", "Notes")};
    const QList<DockIconModel> models = resolver.resolvePinnedIcons(pinned, inputs);
    EXPECT_EQ(idsOf(models), (QStringList{QStringLiteral("app:com.apple.mail_win903"), QStringLiteral("app:com.apple.mail_win904"),
                                          QStringLiteral("app:com.apple.mail_win905"), QStringLiteral("app:com.example.Notes")}));
    EXPECT_EQ(std::get<DockAppState>(models[0].value()).name, QStringLiteral("A"));
    EXPECT_EQ(std::get<DockAppState>(models[0].value()).windowID, 903u);
    const QList<DockAppState> states = resolver.resolveRunningAppStates(pinned, inputs);
    EXPECT_EQ(idsOf(states), (QStringList{QStringLiteral("com.apple.Safari_523"), QStringLiteral("com.apple.Terminal_610_win1401")}));

    // Without windows it is one tile again.
    sources.windowsByPid.remove(kMail);
    EXPECT_EQ(idsOf(resolver.resolvePinnedIcons(pinned, inputs)).first(), QStringLiteral("app:com.apple.mail"));
}

TEST_F(DockIconListResolverTest, RunningMembersOfPinnedGroupsCountAsPinnedUnlessShownWhenRunning) {
    const QList<DockItem> pinned = {DockItem(DockItem::AppGroup{
        .id = QStringLiteral("web"), .name = QStringLiteral("Web"),
        .items = {app("com.apple.Safari", "Safari"), app("com.example.Chrome", "Chrome")}})};
    const QList<DockIconModel> models = resolver.resolvePinnedIcons(pinned, inputs);
    ASSERT_EQ(models.size(), 1);
    const auto& group = std::get<DockIconModel::AppGroupTile>(models[0].value());
    EXPECT_EQ(group.runtime.runningCount, 1);
    EXPECT_EQ(group.runtime.memberPIDs, QSet<qint32>{kSafari});
    EXPECT_FALSE(group.runtime.isLaunching);
    EXPECT_FALSE(idsOf(resolver.resolveRunningAppStates(pinned, inputs)).contains(QStringLiteral("com.apple.Safari_523")));
    inputs.showGroupedAppsWhenRunning = true;
    EXPECT_TRUE(idsOf(resolver.resolveRunningAppStates(pinned, inputs)).contains(QStringLiteral("com.apple.Safari_523")));
    // A launching member makes the group launch; it is not among the settled members.
    sources.launching = {running(kSafari)};
    const QList<DockIconModel> withLaunching = resolver.resolvePinnedIcons(pinned, inputs);
    const auto& launching = std::get<DockIconModel::AppGroupTile>(withLaunching[0].value());
    EXPECT_TRUE(launching.runtime.isLaunching);
    EXPECT_EQ(launching.runtime.runningCount, 0);
}

TEST_F(DockIconListResolverTest, MinimizedWindowsWithoutATileAndNeverOurOwn) {
    const auto minimized = [](const char* id, qint32 owner, bool preview) {
        quellarix::DockMinimizedWindow w{.id = QString::fromLatin1(id), .windowID = 42, .ownerPID = owner,
                                         .title = QStringLiteral("T")};
        if (preview) w.preview = QImage(40, 30, QImage::Format_ARGB32);
        return w;
    };
    sources.orphans = {minimized("win:1", 777, false), minimized("win:2", kMail, true), minimized("win:3", 9999, false)};
    const QSet<qint32> represented{kMail};
    EXPECT_TRUE(resolver.resolveOrphanWindows(false, true, represented).isEmpty());
    auto orphans = resolver.resolveOrphanWindows(true, false, represented);
    ASSERT_EQ(orphans.size(), 1);
    EXPECT_EQ(orphans[0].id, QStringLiteral("win:3"));
    EXPECT_FALSE(orphans[0].ownerApplication);  // no such process
    orphans = resolver.resolveOrphanWindows(true, true, represented);
    ASSERT_EQ(orphans.size(), 2);
    EXPECT_EQ(orphans[0].id, QStringLiteral("win:2"));
    ASSERT_TRUE(orphans[0].previewImage);
    EXPECT_EQ(orphans[0].previewImage->deviceIndependentSize(), QSizeF(40, 30));
    EXPECT_EQ(orphans[0].ownerApplication, running(kMail));

    // The processes pinned and running tiles stand for.
    inputs.showAppLessMinimizedWindows = true;
    const auto lists = resolver.resolve({app("com.apple.mail", "Mail")}, inputs, false);
    EXPECT_EQ(DockIconListResolver::representedPIDs(lists.pinned, lists.running),
              (QSet<qint32>{kMail, kSafari, kTerminal}));
    EXPECT_EQ(lists.orphans.size(), 1);
}

// Each list and each pinned item asks after the running processes again; one resolution reads
// the process table once for each, and the next one reads it anew.
TEST_F(DockIconListResolverTest, OneResolutionReadsEachProcessOnce) {
    const QList<DockItem> pinned = {app("com.apple.mail", "Mail"), app("com.apple.Safari", "Safari"),
                                    app("com.example.Notes", "Notes")};
    for (int pass = 1; pass <= 2; ++pass) {
        resolver.resolve(pinned, inputs, false);
        for (const platform::RunningApplicationRef& running : sources.tracked)
            EXPECT_EQ(sim.processInfo().recordReads(running->processIdentifier()), pass) << running->processIdentifier();
    }
}

TEST_F(DockIconListResolverTest, OneHandoffTileForTheFirstItemOnlyWhileHandoffIsOn) {
    sources.handoff = {{QStringLiteral("handoff:0:Safari"), QStringLiteral("Safari"), QStringLiteral("iPhone")},
                       {QStringLiteral("handoff:1:Notes"), QStringLiteral("Notes"), std::nullopt},
                       {QStringLiteral("handoff:2:Mail"), QStringLiteral("Mail"), QString()}};
    EXPECT_FALSE(resolver.resolveHandoffActivity(false));
    const auto tile = resolver.resolveHandoffActivity(true);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->id, QStringLiteral("handoff:0:Safari"));
    EXPECT_EQ(tile->sourceDeviceName, QStringLiteral("iPhone"));
    EXPECT_EQ(tile->deviceSymbol, QStringLiteral("iphone"));
    EXPECT_EQ(DockIconListResolver::handoffDevice(QString()).first, std::nullopt);
    EXPECT_EQ(DockIconListResolver::handoffDevice(std::nullopt).first, std::nullopt);
    sources.handoff.clear();
    EXPECT_FALSE(resolver.resolveHandoffActivity(true));
}

}  // namespace
}  // namespace dockview_test
