// The menu bar of a Linux application, read into a snapshot over AT-SPI by the program's own
// platform on an X server.

#include "Platform/ax/AX.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "fixtures/atspi/AccessibleDesktop.h"
#include "fixtures/x11/X11DefaultPlatform.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>

namespace {

using varomint::MenuBarItem;
using varomint::MenuBarService;
using varomint::MenuBarSnapshot;
using varomint::test::AccessibleDesktop;

// The hostile accessible application on the desktop's accessibility bus, ended with the object.
class HostileApp {
public:
    HostileApp(AccessibleDesktop& desk, const QStringList& arguments) {
        process_.start(QStringLiteral(VAROMINT_TEST_HOSTILE_APP), QStringList{desk.bus().accessibilityBusAddress()} + arguments);
        ready_ = process_.waitForStarted(10'000) &&
                 AccessibleDesktop::poll([&] { return process_.canReadLine() || process_.waitForReadyRead(50); }) &&
                 process_.readLine().trimmed() == QByteArray("ready");
    }
    ~HostileApp() {
        process_.kill();
        process_.waitForFinished();
    }
    HostileApp(const HostileApp&) = delete;
    HostileApp& operator=(const HostileApp&) = delete;

    bool isReady() const { return ready_; }
    qint32 processId() const { return qint32(process_.processId()); }

private:
    QProcess process_;
    bool ready_ = false;
};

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
        const HostileApp hostile(*desk, {QStringLiteral("--shared-submenus"), QString::number(c.items),
                                         QString::number(c.levels)});
        ASSERT_TRUE(hostile.isReady());
        const auto snapshot = waitForSnapshot(hostile.processId());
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

// The hostile application's "Loop" menu holds "Again", whose submenu is that same menu: the item
// is read once, without a submenu of its own, instead of again inside itself down to the depth limit.
TEST_F(AtspiMenuBarReadTest, ASubmenuThatHoldsItselfIsNotOpenedInsideItself) {
    const HostileApp hostile(*desk, {});
    ASSERT_TRUE(hostile.isReady());
    const auto snapshot = waitForSnapshot(hostile.processId());
    ASSERT_TRUE(snapshot);
    const auto loop = std::ranges::find(snapshot->topLevelMenus, QStringLiteral("Loop"), &MenuBarItem::title);
    ASSERT_NE(loop, snapshot->topLevelMenus.cend());
    QStringList items;
    lines(loop->children, loop->title, items);
    EXPECT_EQ(items, QStringList{"Loop > Again"});
}

}  // namespace
