#include "MenuBarDesk.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/input/Constants.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using menubar_test::kMail;
using menubar_test::kSafari;
using menubar_test::kTerminal;
using menubar_test::kTextEdit;
using varomint::MenuBarItem;
using varomint::MenuBarService;
using varomint::MenuBarSnapshot;
namespace K = varomint::SettingsKeys;

QStringList titles(const QList<MenuBarItem>& items) {
    QStringList out;
    for (const MenuBarItem& item : items) out << item.title;
    return out;
}

const MenuBarItem* child(const QList<MenuBarItem>& items, const QString& title) {
    for (const MenuBarItem& item : items)
        if (item.title == title) return &item;
    return nullptr;
}

class MenuBarServiceTest : public ::testing::Test {
protected:
    ~MenuBarServiceTest() override { sim.exec().runUntilIdle(); }

    std::optional<MenuBarSnapshot> read(qint32 pid) { return service.readMenuBar(pid); }
    void exclude(const QString& bundleIdentifier) {
        (void)varomint::Defaults::standard().set(K::accessibilityExcludedApps(), QSet<QString>{bundleIdentifier});
    }
    static MenuBarSnapshot snapshotAt(qint32 pid, std::chrono::nanoseconds at) {
        return {pid, at, {{.title = QStringLiteral("File"), .children = {{.title = QStringLiteral("New")}}}}};
    }

    platform::test::SimScope sim{menubar_test::deskWithMenus()};
    MenuBarService service{sim.platform()};
};

TEST_F(MenuBarServiceTest, ReadingKeepsTitledMenusAfterTheSystemsEntryAndPrunesWhatCannotRun) {
    const std::optional<MenuBarSnapshot> snapshot = read(kSafari);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->pid, kSafari);
    // The untitled menu is skipped, Help loses every item and goes, Window has no menu and stays.
    EXPECT_EQ(titles(snapshot->topLevelMenus), (QStringList{"Safari", "File", "View", "Window", "History"}));
    const QList<MenuBarItem>& file = snapshot->topLevelMenus[1].children;
    EXPECT_EQ(titles(file), (QStringList{"New Window", "New Private Window", "Close Tab", "Export"}));
    EXPECT_TRUE(snapshot->topLevelMenus[3].children.isEmpty());

    const MenuBarItem* export_ = child(file, "Export");
    ASSERT_TRUE(export_);
    EXPECT_FALSE(export_->isEnabled) << "a disabled item with an enabled item below survives as disabled";
    EXPECT_EQ(titles(export_->children), QStringList{"PDF"});

    const MenuBarItem* privateWindow = child(file, "New Private Window");
    ASSERT_TRUE(privateWindow);
    EXPECT_EQ(privateWindow->shortcutChar, QStringLiteral("N"));
    EXPECT_EQ(privateWindow->shortcutModifiers, 1u);
    EXPECT_EQ(child(file, "Close Tab")->checkmark, QStringLiteral("✓"));
    EXPECT_EQ(child(file, "New Window")->shortcutModifiers, std::nullopt);
    EXPECT_EQ(child(file, "New Window")->checkmark, std::nullopt);
    EXPECT_TRUE(child(file, "New Window")->axElement);
    EXPECT_TRUE(snapshot->topLevelMenus[1].isEnabled);
}

TEST_F(MenuBarServiceTest, SubmenusAreReadDownToTheFourthLevelOnly) {
    const std::optional<MenuBarSnapshot> snapshot = read(kSafari);
    ASSERT_TRUE(snapshot);
    const MenuBarItem* level = child(snapshot->topLevelMenus[2].children, "Zoom");
    for (const char* below : {"Level 2", "Level 3", "Level 4"}) {
        ASSERT_TRUE(level) << below;
        level = child(level->children, below);
    }
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->children.isEmpty()) << "a fourth-level item's submenu is not read";
    EXPECT_TRUE(level->isEnabled);
}

TEST_F(MenuBarServiceTest, MenuBarsThatOfferNothingGiveNoSnapshot) {
    EXPECT_FALSE(read(kMail)) << "no menu bar";
    EXPECT_FALSE(read(kTerminal)) << "only the system's entry";
    EXPECT_FALSE(read(4242)) << "no such process";
    const std::optional<MenuBarSnapshot> textEdit = read(kTextEdit);
    ASSERT_TRUE(textEdit);
    EXPECT_EQ(titles(textEdit->topLevelMenus), QStringList{"Format"});
    EXPECT_TRUE(textEdit->topLevelMenus[0].children.isEmpty());
}

TEST_F(MenuBarServiceTest, AnExcludedApplicationIsNeverRead) {
    exclude(QStringLiteral("com.apple.Safari"));
    EXPECT_FALSE(read(kSafari));
    service.prefetchSnapshot(QStringLiteral("com.apple.Safari"), kSafari);
    service.prefetchSnapshotForPID(kSafari);
    sim.exec().runUntilIdle();
    EXPECT_FALSE(service.cachedSnapshot(kSafari));
    std::optional<MenuBarSnapshot> loaded = snapshotAt(1, {});
    platform::spawn(sim.platform().executor().main(), [](MenuBarService& s, std::optional<MenuBarSnapshot>& out) -> platform::Task<void> {
        out = co_await s.loadSnapshot(kSafari);
    }(service, loaded));
    sim.exec().runUntilIdle();
    EXPECT_FALSE(loaded);
}

TEST_F(MenuBarServiceTest, PressingAReadItemReachesTheApplication) {
    const std::optional<MenuBarSnapshot> snapshot = read(kSafari);
    ASSERT_TRUE(snapshot);
    const MenuBarItem* reload = child(snapshot->topLevelMenus[2].children, "Reload Page");
    ASSERT_TRUE(reload && reload->axElement);
    EXPECT_EQ(sim.platform().ax().performAction(*reload->axElement, QString(platform::kAXPressAction)),
              platform::AXError::success);
    ASSERT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 1);
    EXPECT_EQ(sim.journal().entries(QStringLiteral("menu.pressed"))[0].fields.value(QStringLiteral("title")).toString(),
              QStringLiteral("Reload Page"));
}

TEST_F(MenuBarServiceTest, ACachedSnapshotServesForJustUnderTenSeconds) {
    const std::chrono::nanoseconds start = sim.platform().clock().uptime();
    service.storeSnapshot(snapshotAt(kSafari, start), kSafari);
    sim.exec().advance(9900ms);
    EXPECT_TRUE(service.cachedSnapshot(kSafari));
    sim.exec().advance(100ms);
    EXPECT_FALSE(service.cachedSnapshot(kSafari));
}

TEST_F(MenuBarServiceTest, StoringDropsEntriesTenSecondsOldAndReplacesTheProcesssOwn) {
    const std::chrono::nanoseconds start = sim.platform().clock().uptime();
    service.storeSnapshot(snapshotAt(kMail, start), kMail);
    sim.exec().advance(10s);
    // The old entry is no longer served but blocks nothing until the next store sweeps it.
    EXPECT_TRUE(service.beginPrefetch(kMail));
    const MenuBarSnapshot fresh = snapshotAt(kSafari, sim.platform().clock().uptime());
    service.storeSnapshot(fresh, kSafari);
    EXPECT_EQ(service.cachedSnapshot(kSafari), fresh);
    EXPECT_FALSE(service.cachedSnapshot(kMail));
}

TEST_F(MenuBarServiceTest, PrefetchesOfOneProcessStartOneReadAndAFailedReadCanBeTriedAgain) {
    service.prefetchSnapshotForPID(kSafari);
    EXPECT_FALSE(service.beginPrefetch(kSafari)) << "a read is running";
    sim.exec().runUntilIdle();
    ASSERT_TRUE(service.cachedSnapshot(kSafari));
    EXPECT_FALSE(service.beginPrefetch(kSafari)) << "a fresh snapshot exists";

    service.prefetchSnapshotForPID(kMail);
    sim.exec().runUntilIdle();
    EXPECT_FALSE(service.cachedSnapshot(kMail));
    EXPECT_TRUE(service.beginPrefetch(kMail)) << "the failed read left the process free";
}

// A hover reads ahead once; after that, while the application's windows stay as they were, a
// hover asks it nothing, even once the snapshot is too old to serve. A new window, or the
// actions panel's own read ahead, reads again.
TEST_F(MenuBarServiceTest, AHoverReadsAgainOnlyOnceTheApplicationsWindowsChange) {
    const QString safari = QStringLiteral("com.apple.Safari");
    service.prefetchSnapshot(safari, kSafari);
    sim.exec().runUntilIdle();
    ASSERT_TRUE(service.cachedSnapshot(kSafari)) << "the first hover reads";
    sim.exec().advance(10s);
    ASSERT_FALSE(service.cachedSnapshot(kSafari));
    service.prefetchSnapshot(safari, kSafari);
    sim.exec().runUntilIdle();
    EXPECT_FALSE(service.cachedSnapshot(kSafari)) << "the same windows: nothing read";

    service.prefetchSnapshotForProcess(kSafari);
    sim.exec().runUntilIdle();
    EXPECT_TRUE(service.cachedSnapshot(kSafari)) << "the panel's read ahead reads whenever the snapshot is old";
    sim.exec().advance(10s);

    platform::sim::WindowState window;
    window.id = 7100;
    window.title = QStringLiteral("Another");
    window.frame = QRectF(100, 100, 600, 400);
    window.subrole = QStringLiteral("AXStandardWindow");
    ASSERT_TRUE(sim.desktop().openWindow(kSafari, window));
    service.prefetchSnapshot(safari, kSafari);
    sim.exec().runUntilIdle();
    EXPECT_TRUE(service.cachedSnapshot(kSafari)) << "a new window: read again";
}

TEST_F(MenuBarServiceTest, ATileWithoutAProcessStartsNoRead) {
    service.prefetchSnapshot(QStringLiteral("com.apple.Safari"), std::nullopt);
    EXPECT_TRUE(service.beginPrefetch(kSafari)) << "nothing claimed the process";
}

TEST_F(MenuBarServiceTest, LoadingReadsOffTheMainQueueStoresAndGoesOnWhereItWasAsked) {
    std::optional<MenuBarSnapshot> loaded;
    bool backOnMain = false;
    platform::spawn(sim.platform().executor().main(),
                    [](MenuBarService& s, std::optional<MenuBarSnapshot>& out, bool& main) -> platform::Task<void> {
                        out = co_await s.loadSnapshot(kSafari);
                        main = platform::Platform::current().executor().main().isCurrent();
                    }(service, loaded, backOnMain));
    sim.exec().runUntilIdle();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(backOnMain);
    EXPECT_EQ(service.cachedSnapshot(kSafari), loaded);
}

qsizetype itemCount(const QList<MenuBarItem>& items) {
    qsizetype count = items.size();
    for (const MenuBarItem& item : items) count += itemCount(item.children);
    return count;
}

// A menu bar too large or too slow for one read gives what was read, marked as cut short.
TEST(MenuBarReadBudget, AMenuBarTooLargeOrTooSlowToReadIsCutShort) {
    QJsonArray big;
    for (int i = 1; i <= MenuBarService::kMaxItems; ++i) big.append(QJsonObject{{"title", QStringLiteral("Item %1").arg(i)}});
    struct Case {
        const char* name;
        std::optional<QJsonArray> menus;  // none: Safari's own
        qint64 latencyMs;
        bool cutShort;
        QStringList menuTitles;
    };
    const Case cases[] = {
        {"as it is", std::nullopt, 0, false, {"Safari", "File", "View", "Window", "History"}},
        {"more items than a read takes",
         QJsonArray{QJsonObject{{"title", "Apple"}}, QJsonObject{{"title", "Big"}, {"items", big}}}, 0, true, {"Big"}},
        {"an application that answers slowly", std::nullopt, 1000, true, {"Safari"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::sim::Scenario desk = menubar_test::deskWithMenus();
        for (platform::sim::ApplicationState& app : desk.applications) {
            if (app.pid != kSafari) continue;
            if (c.menus) app.menus = menubar_test::scenarioMenus(*c.menus);
            app.ax.latencyMs = c.latencyMs;
        }
        platform::test::SimScope sim{desk};
        MenuBarService service{sim.platform()};
        const std::chrono::nanoseconds start = sim.platform().clock().uptime();
        const std::optional<MenuBarSnapshot> snapshot = service.readMenuBar(kSafari);
        const std::chrono::nanoseconds took = sim.platform().clock().uptime() - start;
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(snapshot->isCutShort, c.cutShort);
        EXPECT_EQ(titles(snapshot->topLevelMenus), c.menuTitles);
        EXPECT_LE(itemCount(snapshot->topLevelMenus), MenuBarService::kMaxItems);
        // Past its time the read stops at the next item: a few calls of the latency at most.
        EXPECT_LE(took, std::chrono::nanoseconds(MenuBarService::kMaxReadTime) + 10s) << "the read ends when its time is up";
        if (c.menus) {
            const QList<MenuBarItem>& items = snapshot->topLevelMenus.first().children;
            ASSERT_FALSE(items.isEmpty());
            EXPECT_EQ(items.first().title, QStringLiteral("Item 1")) << "the items read first are kept, in order";
        }
        sim.exec().runUntilIdle();
    }
}

TEST(MenuBarPruning, DropsWhatCannotRunAndKeepsDisabledParentsOfEnabledItems) {
    const MenuBarItem separator{.isEnabled = false, .isSeparator = true};
    const MenuBarItem enabled{.title = QStringLiteral("On")};
    const MenuBarItem disabled{.title = QStringLiteral("Off"), .isEnabled = false};
    struct Case {
        const char* name;
        MenuBarItem item;
        std::optional<QStringList> kept;  // the surviving children's titles; none: dropped
    };
    const Case cases[] = {
        {"separator", separator, std::nullopt},
        {"disabled leaf", disabled, std::nullopt},
        {"enabled leaf", enabled, QStringList{}},
        {"submenu of what cannot run", {.title = QStringLiteral("M"), .children = {separator, disabled}}, std::nullopt},
        {"mixed submenu", {.title = QStringLiteral("M"), .children = {separator, enabled, disabled}}, QStringList{"On"}},
        {"disabled parent of an enabled item", {.title = QStringLiteral("P"), .isEnabled = false, .children = {enabled}},
         QStringList{"On"}},
        {"deep empty chain", {.title = QStringLiteral("A"), .children = {{.title = QStringLiteral("B"), .children = {disabled}}}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<MenuBarItem> pruned = MenuBarService::prune(c.item);
        ASSERT_EQ(pruned.has_value(), c.kept.has_value()) << c.name;
        if (!pruned) continue;
        EXPECT_EQ(titles(pruned->children), *c.kept) << c.name;
        EXPECT_EQ(pruned->isEnabled, c.item.isEnabled) << c.name;
        EXPECT_NE(pruned->id, c.item.id) << c.name << ": a survivor gets a fresh id";
    }
}

TEST(MenuBarShortcutDisplay, DrawsTheModifiersOfTheMaskBeforeTheUpperCasedKey) {
    struct Case {
        std::optional<QString> key;
        std::optional<std::uint64_t> mask;
        std::optional<QString> shown;
    };
    const Case cases[] = {
        {"n", std::nullopt, QStringLiteral("Super+N")}, {"n", 1, QStringLiteral("Shift+Super+N")},
        {"x", 8, QStringLiteral("X")},                  {"k", 7, QStringLiteral("Ctrl+Alt+Shift+Super+K")},
        {"a", 12, QStringLiteral("Ctrl+A")},            {"F5", 8, QStringLiteral("F5")},
        {"", 0, std::nullopt},
        {std::nullopt, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const MenuBarItem item{.title = QStringLiteral("T"), .shortcutChar = c.key, .shortcutModifiers = c.mask};
        EXPECT_EQ(item.shortcutDisplay(), c.shown) << c.key.value_or("(none)").toStdString();
    }
}

}  // namespace
