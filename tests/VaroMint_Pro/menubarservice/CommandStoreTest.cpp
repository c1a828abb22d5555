#include "Platform/input/Constants.h"
#include "Platform/input/KeyEvent.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/menubar/MenuBarKeys.h"

#include <gtest/gtest.h>

namespace {

using varomint::CommandUsageEntry;
using varomint::MenuBarItem;
using varomint::MenuBarService;
using varomint::MenuBarSnapshot;
using varomint::PinnedCommandEntry;
using varomint::ResolvedMenuCommand;
namespace K = varomint::SettingsKeys;

const QString kApp = QStringLiteral("com.example.editor");

MenuBarItem item(const char* title, QList<MenuBarItem> children = {}) {
    return {.id = QUuid::createUuid(), .title = QString::fromUtf8(title), .children = std::move(children)};
}
MenuBarItem keyed(const char* title, const char* key, std::optional<std::uint64_t> mask = std::nullopt, bool enabled = true) {
    MenuBarItem i = item(title);
    i.shortcutChar = QString::fromUtf8(key);
    i.shortcutModifiers = mask;
    i.isEnabled = enabled;
    return i;
}

QStringList named(const QList<ResolvedMenuCommand>& commands) {
    QStringList out;
    for (const ResolvedMenuCommand& c : commands) out << c.menuTitle + u'/' + c.item.title;
    return out;
}

// Two "File" menus, the first without "Export"; "Find" twice in Edit, and an item titled like
// its own submenu's item.
MenuBarSnapshot snapshot() {
    return {1, {},
            {item("File", {item("New"), item("Open")}),
             item("File", {item("Export")}),
             item("Edit", {item("Find", {item("Find")}), item("Other", {item("Find Next"), item("Find")}),
                           keyed("Copy", "c")}),
             item("View", {keyed("A", "b"), keyed("B", "B", 1), keyed("Off", "d", std::nullopt, false),
                           keyed("Bare", "x", 8), keyed("Ctrl", "k", 12)})}};
}

class CommandStoreTest : public ::testing::Test {
protected:
    const varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    void usage(QList<CommandUsageEntry> list) { (void)defaults().set(K::menuBarCommandUsage(), {{kApp, list}}); }

    platform::test::SimScope sim;
    MenuBarService service{sim.platform()};
};

TEST_F(CommandStoreTest, NothingStoredResolvesToNothing) {
    EXPECT_TRUE(service.pinnedCommands(kApp, snapshot()).isEmpty());
    EXPECT_TRUE(service.recentCommands(kApp, snapshot(), 3).isEmpty());
}

TEST_F(CommandStoreTest, PinsResolveInTheirOrderInTheFirstMenuOfThatTitleHoldingThem) {
    MenuBarService::togglePin(QStringLiteral("Export"), QStringLiteral("File"), kApp);
    MenuBarService::togglePin(QStringLiteral("Gone"), QStringLiteral("File"), kApp);
    MenuBarService::togglePin(QStringLiteral("New"), QStringLiteral("File"), kApp);
    const QList<ResolvedMenuCommand> pinned = service.pinnedCommands(kApp, snapshot());
    EXPECT_EQ(named(pinned), (QStringList{"File/Export", "File/New"})) << "one not in the snapshot is skipped";
    EXPECT_TRUE(MenuBarService::isPinned(QStringLiteral("Gone"), QStringLiteral("File"), kApp)) << "and stays stored";
    EXPECT_NE(pinned[0].id, service.pinnedCommands(kApp, snapshot())[0].id);
}

TEST_F(CommandStoreTest, TogglingTwiceForgetsTheApplicationAndAnEmptyIdentifierStoresNothing) {
    MenuBarService::togglePin(QStringLiteral("New"), QStringLiteral("File"), kApp);
    EXPECT_EQ(defaults().get(K::menuBarPinnedCommands()).value(kApp),
              (QList<PinnedCommandEntry>{{QStringLiteral("New"), QStringLiteral("File")}}));
    MenuBarService::togglePin(QStringLiteral("New"), QStringLiteral("File"), kApp);
    EXPECT_FALSE(defaults().get(K::menuBarPinnedCommands()).contains(kApp));
    MenuBarService::togglePin(QStringLiteral("New"), QStringLiteral("File"), QString());
    EXPECT_TRUE(defaults().get(K::menuBarPinnedCommands()).isEmpty());
}

TEST_F(CommandStoreTest, UsesAreCountedInPlaceAndRankedStablyBeforeTheLimitIsApplied) {
    service.recordCommandUsage(QStringLiteral("New"), QStringLiteral("File"), kApp);
    service.recordCommandUsage(QStringLiteral("Copy"), QStringLiteral("Edit"), kApp);
    service.recordCommandUsage(QStringLiteral("New"), QStringLiteral("File"), kApp);
    EXPECT_EQ(defaults().get(K::menuBarCommandUsage()).value(kApp),
              (QList<CommandUsageEntry>{{QStringLiteral("New"), QStringLiteral("File"), 2},
                                        {QStringLiteral("Copy"), QStringLiteral("Edit"), 1}}));

    usage({{"Open", "File", 5}, {"Export", "File", 9}, {"Copy", "Edit", 5}});
    EXPECT_EQ(named(service.recentCommands(kApp, snapshot(), 3)), (QStringList{"File/Export", "File/Open", "Edit/Copy"}));
    EXPECT_EQ(named(service.recentCommands(kApp, snapshot(), 2)), (QStringList{"File/Export", "File/Open"}));
    usage({{"Open", "File", 5}, {"Missing", "File", 9}, {"Copy", "Edit", 5}});
    EXPECT_EQ(named(service.recentCommands(kApp, snapshot(), 2)), QStringList{"File/Open"})
        << "a top entry not in the snapshot is not replaced by a lower one";
}

TEST_F(CommandStoreTest, FindingATitleWalksDepthFirstParentsBeforeChildren) {
    const QList<MenuBarItem> edit = snapshot().topLevelMenus[2].children;
    const std::optional<MenuBarItem> find = MenuBarService::findItem(QStringLiteral("Find"), edit);
    ASSERT_TRUE(find);
    EXPECT_EQ(find->id, edit[0].id) << "the parent titled like its child comes first";
    const std::optional<MenuBarItem> next = MenuBarService::findItem(QStringLiteral("Find Next"), edit);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, edit[1].children[0].id);
    EXPECT_FALSE(MenuBarService::findItem(QString(), {MenuBarItem{.isEnabled = false, .isSeparator = true}}));
}

TEST_F(CommandStoreTest, AKeyDownMatchesTheEnabledItemWithExactlyItsModifiers) {
    using namespace platform;
    constexpr std::uint16_t b = 0x0B, d = 0x02, x = 0x07, k = 0x28, c = 0x08;
    struct Case {
        std::uint16_t key;
        std::uint64_t flags;
        std::optional<QString> found;  // "menu/title"
    };
    const Case cases[] = {
        {b, kCGEventFlagMaskCommand, "View/A"},
        {b, kCGEventFlagMaskCommand | kCGEventFlagMaskShift, "View/B"},
        {b, kCGEventFlagMaskCommand | kCGEventFlagMaskAlphaShift, "View/A"},  // caps lock is ignored
        {b, 0, std::nullopt},
        {d, kCGEventFlagMaskCommand, std::nullopt},  // disabled
        {x, 0, "View/Bare"},
        {x, kCGEventFlagMaskCommand, std::nullopt},
        {k, kCGEventFlagMaskControl, "View/Ctrl"},
        {c, kCGEventFlagMaskCommand, "Edit/Copy"},
    };
    for (const Case& t : cases) {
        const KeyEvent event{.type = kCGEventKeyDown, .keyCode = t.key, .modifierFlags = t.flags};
        const std::optional<ResolvedMenuCommand> found = MenuBarService::commandForShortcut(event, snapshot());
        EXPECT_EQ(found ? std::optional(found->menuTitle + u'/' + found->item.title) : std::nullopt, t.found)
            << t.key << " " << t.flags;
    }
    const KeyEvent up{.type = kCGEventKeyUp, .keyCode = b, .modifierFlags = kCGEventFlagMaskCommand};
    EXPECT_FALSE(MenuBarService::commandForShortcut(up, snapshot()));
}

}  // namespace
