// The menu bar of a Linux application, read into a snapshot over AT-SPI by the program's own
// platform on an X server.

#include "Platform/ax/AX.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "fixtures/atspi/AccessibleDesktop.h"
#include "fixtures/x11/X11DefaultPlatform.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStringList>

#include <gtest/gtest.h>

#include <future>
#include <memory>

namespace {

using varomint::MenuBarItem;
using varomint::MenuBarService;
using varomint::MenuBarSnapshot;
using varomint::test::AccessibleDesktop;

class AtspiMenuBarReadTest : public ::testing::Test {
protected:
    // One desktop for all: the session bus address is taken once per process.
    static void SetUpTestSuite() { desk = std::make_unique<AccessibleDesktop>(); }
    static void TearDownTestSuite() { desk.reset(); }

    void SetUp() override {
        ASSERT_TRUE(desk->error().isEmpty()) << qPrintable(desk->error());
        platform = std::make_unique<varomint::test::X11DefaultPlatform>(desk->x().display());
        ASSERT_TRUE(platform->error().isEmpty()) << qPrintable(platform->error());
        service = std::make_unique<MenuBarService>(platform::Platform::current());
    }
    void TearDown() override {
        service.reset();
        platform.reset();
    }

    // Reads block and belong off the main thread.
    std::optional<MenuBarSnapshot> read(qint32 pid) {
        return std::async(std::launch::async, [&] { return service->readMenuBar(pid); }).get();
    }
    std::optional<MenuBarSnapshot> waitForSnapshot(qint32 pid) {
        std::optional<MenuBarSnapshot> snapshot;
        AccessibleDesktop::poll([&] { return (snapshot = read(pid)).has_value(); });
        return snapshot;
    }

    // "<path>", then the shortcut as shown and the mark, for every item below a menu.
    static void lines(const QList<MenuBarItem>& items, const QString& path, QStringList& out) {
        for (const MenuBarItem& item : items) {
            QString line = path + QStringLiteral(" > ") + item.title;
            if (const auto shortcut = item.shortcutDisplay()) line += u' ' + *shortcut;
            if (item.checkmark) line += u' ' + *item.checkmark;
            if (!item.isEnabled) line += QStringLiteral(" disabled");
            out << line;
            lines(item.children, path + QStringLiteral(" > ") + item.title, out);
        }
    }

    static qsizetype itemCount(const QList<MenuBarItem>& items) {
        qsizetype count = items.size();
        for (const MenuBarItem& item : items) count += itemCount(item.children);
        return count;
    }

    static inline std::unique_ptr<AccessibleDesktop> desk;
    std::unique_ptr<varomint::test::X11DefaultPlatform> platform;
    std::unique_ptr<MenuBarService> service;
};

TEST_F(AtspiMenuBarReadTest, TheSnapshotHoldsTheApplicationsMenusPrunedWithTheirShortcuts) {
    const auto app = desk->startApp();
    const auto snapshot = waitForSnapshot(app->processId());
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->pid, app->processId());
    QStringList menus;
    QStringList items;
    for (const MenuBarItem& menu : snapshot->topLevelMenus) {
        menus << menu.title;
        lines(menu.children, menu.title, items);
    }
    // The entry standing for the system's menu is left out; separators and the disabled Print too.
    EXPECT_EQ(menus.join(u','), QStringLiteral("File,Edit,View"));
    const QStringList expected{
        "File > New Ctrl+N",
        "File > Open… Ctrl+O",
        "File > Open Recent",
        "File > Open Recent > Report.txt",
        "File > Open Recent > Notes.txt",
        "File > Save As… Ctrl+Shift+S",
        "File > Close Window",
        "Edit > Undo Ctrl+Z",
        "Edit > Redo Ctrl+Shift+Z",
        "Edit > Word Wrap ✓",
        "Edit > Show Ruler",
        "View > Zoom",
        "View > Zoom > Zoom In Ctrl++",
        "View > Zoom > Actual Size Ctrl+0",
        "View > Full Screen Ctrl+Super+F",
    };
    EXPECT_EQ(items.join(u'\n'), expected.join(u'\n'));
}

TEST_F(AtspiMenuBarReadTest, AnItemOfTheSnapshotPressesInTheApplication) {
    const auto app = desk->startApp();
    const auto snapshot = waitForSnapshot(app->processId());
    ASSERT_TRUE(snapshot);
    const auto item = MenuBarService::findItem(QStringLiteral("Notes.txt"), snapshot->topLevelMenus);
    ASSERT_TRUE(item && item->axElement);
    EXPECT_EQ(platform::Platform::current().ax().performAction(*item->axElement, QStringLiteral("AXPress")),
              platform::AXError::success);
    EXPECT_TRUE(app->waitForPressed(QStringLiteral("Notes.txt")));
}

TEST_F(AtspiMenuBarReadTest, ApplicationsWithoutAMenuBarOrAccessibilityYieldNoSnapshot) {
    const auto withoutMenu = desk->startApp({"--no-menu"});
    ASSERT_TRUE(desk->waitForRegistration(withoutMenu->processId()));
    EXPECT_FALSE(read(withoutMenu->processId()));

    // It has a menu bar, but tells no one.
    const auto closed = desk->startApp({}, false);
    ASSERT_TRUE(AccessibleDesktop::poll([&] {
        return desk->x().xdotool({"search", "--onlyvisible", "--pid", QString::number(closed->processId())});
    }));
    EXPECT_FALSE(read(closed->processId()));
}

// The hostile application's menu bar of one menu whose items all name one submenu, whose items
// all name the next, level after level: each shared submenu shows under every item naming it,
// and a tree of a few dozen objects that would unfold into thousands of items is cut short.
TEST_F(AtspiMenuBarReadTest, ASubmenuNamedByManyItemsShowsUnderEachAndTheReadStopsAtItsBudget) {
    struct Case {
        int items;
        int levels;
        bool cutShort;
    };
    // 3 + 9 + 27 + 81 items; 9 + 81 + 729 + 6561 from 43 objects.
    for (const Case& c : {Case{3, 4, false}, Case{9, 4, true}}) {
        SCOPED_TRACE(c.items);
        QProcess hostile;
        hostile.start(QStringLiteral(VAROMINT_TEST_HOSTILE_APP),
                      {desk->bus().accessibilityBusAddress(), QStringLiteral("--shared-submenus"),
                       QString::number(c.items), QString::number(c.levels)});
        const auto stop = qScopeGuard([&] {
            hostile.kill();
            hostile.waitForFinished();
        });
        ASSERT_TRUE(hostile.waitForStarted(10'000));
        ASSERT_TRUE(AccessibleDesktop::poll([&] { return hostile.waitForReadyRead(50) || hostile.canReadLine(); }));
        ASSERT_EQ(hostile.readLine().trimmed(), QByteArray("ready"));
        const auto snapshot = waitForSnapshot(qint32(hostile.processId()));
        ASSERT_TRUE(snapshot);
        ASSERT_EQ(snapshot->topLevelMenus.size(), 1);
        const MenuBarItem& shared = snapshot->topLevelMenus.first();
        EXPECT_EQ(shared.title, QStringLiteral("Shared"));
        EXPECT_EQ(snapshot->isCutShort, c.cutShort);
        const qsizetype whole = c.items + c.items * c.items + c.items * c.items * c.items +
                                c.items * c.items * c.items * c.items;
        if (c.cutShort)
            EXPECT_LE(itemCount(shared.children), MenuBarService::kMaxItems);
        else
            EXPECT_EQ(itemCount(shared.children), whole);
        // Read depth first: the first item holds the whole submenu below it, level after level.
        if (c.cutShort) EXPECT_LT(shared.children.size(), c.items);
        else EXPECT_EQ(shared.children.size(), c.items);
        const MenuBarItem* item = &shared.children.first();
        for (int level = 2; level <= c.levels; ++level) {
            ASSERT_EQ(item->children.size(), c.items) << "level " << level;
            item = &item->children.first();
            EXPECT_EQ(item->title, QStringLiteral("Item 1"));
        }
        EXPECT_TRUE(item->children.isEmpty());
    }
}

}  // namespace
