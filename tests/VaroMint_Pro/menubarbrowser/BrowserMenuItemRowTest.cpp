#include "MenuBrowserFixture.h"

#include "VaroMint_Pro/menubar/BrowserMenuItemRow.h"
#include "VaroMint_Pro/menubar/CommandPinButton.h"
#include "VaroMint_Pro/menubar/ExpandedMenuIds.h"
#include "VaroMint_Pro/panels/TurnedChevron.h"
#include "VaroMint_Pro/menubar/PinRevision.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/menubar/MenuBarKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "support/PointerEvents.h"

#include <QGraphicsOpacityEffect>

namespace {

using namespace std::chrono_literals;
using varomint::BrowserMenuItemRow;
using varomint::MenuBarItem;
namespace K = varomint::SettingsKeys;

MenuBarItem leaf(const char* title) { return {.id = QUuid::createUuid(), .title = QString::fromUtf8(title)}; }
MenuBarItem submenu(const char* title, QList<MenuBarItem> children, bool enabled = true) {
    return {.id = QUuid::createUuid(), .title = QString::fromUtf8(title), .isEnabled = enabled, .children = std::move(children)};
}

class BrowserMenuItemRowTest : public MenuBrowserTest {
protected:
    std::unique_ptr<BrowserMenuItemRow> row(MenuBarItem item, int depth = 0, QString bundleId = kSafariId) {
        auto made = std::make_unique<BrowserMenuItemRow>(BrowserMenuItemRow::Fields{.item = std::move(item),
                                                                                    .depth = depth,
                                                                                    .menuTitle = QStringLiteral("View"),
                                                                                    .bundleId = std::move(bundleId),
                                                                                    .runningApp = safari(),
                                                                                    .commands = &service,
                                                                                    .expandedMenuIds = &expanded,
                                                                                    .pinRevision = &revision,
                                                                                    .onDismiss = [this] { ++dismissals; }});
        made->resize(300, made->sizeHint().height());
        return made;
    }
    static BrowserMenuItemRow* child(BrowserMenuItemRow& parent, const QString& title) {
        for (BrowserMenuItemRow* r : parent.childRows())
            if (r->fields().item.title == title) return r;
        return nullptr;
    }
    static double opacity(QWidget* w) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    }

    varomint::ExpandedMenuIds expanded;
    varomint::PinRevision revision;
    int dismissals = 0;
};

TEST_F(BrowserMenuItemRowTest, ACommandShowsTheCheckmarkOnlyForANonEmptyMark) {
    struct Case {
        std::optional<QString> mark;
        bool checked;
    };
    const Case cases[] = {{std::nullopt, false}, {QString(), false}, {QStringLiteral("\u2713"), true}, {QStringLiteral("-"), true}};
    for (const Case& c : cases) {
        MenuBarItem item = leaf("Close Tab");
        item.checkmark = c.mark;
        const auto r = row(item);
        EXPECT_EQ(!r->row()->options().iconContent.isNone(), c.checked) << c.mark.value_or(QStringLiteral("none")).toStdString();
        EXPECT_NE(r->pinButton(), nullptr);
        EXPECT_EQ(r->chevron(), nullptr);
    }
}

TEST_F(BrowserMenuItemRowTest, ADisabledSubmenuIsFadedYetOpensAndShowsItsItems) {
    const auto r = row(submenu("Export", {leaf("PDF"), leaf("Web Archive")}, false));
    EXPECT_DOUBLE_EQ(opacity(r->row()), BrowserMenuItemRow::kDisabledOpacity);
    EXPECT_TRUE(r->childRows().isEmpty());
    pointer::click(*r->row());
    settle();
    ASSERT_TRUE(r->isOpen());
    ASSERT_EQ(r->childRows().size(), 2);
    EXPECT_EQ(opacity(r->childRows()[0]->row()), 1.0) << "only the submenu's own row is faded";
    EXPECT_DOUBLE_EQ(r->chevron()->angle(), BrowserMenuItemRow::kOpenAngle);
    pointer::click(*r->row());
    settle();
    EXPECT_FALSE(r->isOpen());
    EXPECT_DOUBLE_EQ(r->chevron()->angle(), 0);
    EXPECT_FALSE(r->childrenView()->isVisibleTo(r.get())) << "the items go with the close";
}

TEST_F(BrowserMenuItemRowTest, SubmenusListTheirItemsDownToDepthThreeEachIndentedFurther) {
    const auto r = row(submenu("Zoom", {submenu("Level 2", {submenu("Level 3", {submenu("Level 4", {leaf("Level 5")})})})}));
    BrowserMenuItemRow* level = r.get();
    for (const char* title : {"Level 2", "Level 3", "Level 4"}) {
        pointer::click(*level->row());
        settle();
        BrowserMenuItemRow* next = child(*level, QString::fromLatin1(title));
        ASSERT_NE(next, nullptr) << title;
        EXPECT_EQ(next->fields().depth, level->fields().depth + 1);
        EXPECT_EQ(next->fields().menuTitle, QStringLiteral("View")) << "every level carries the top-level title";
        EXPECT_EQ(next->mapTo(r.get(), QPoint()).x() - level->mapTo(r.get(), QPoint()).x(), BrowserMenuItemRow::kChildIndent);
        level = next;
    }
    ASSERT_EQ(level->fields().depth, 3);
    pointer::click(*level->row());
    settle();
    EXPECT_TRUE(level->isOpen());
    EXPECT_DOUBLE_EQ(level->chevron()->angle(), BrowserMenuItemRow::kOpenAngle);
    EXPECT_TRUE(level->childRows().isEmpty()) << "nothing is listed below depth 3";
}

TEST_F(BrowserMenuItemRowTest, TheSubmenuAnimationFollowsTheGlobalSpeed) {
    struct Case {
        double speed;
        bool atOnce;
    };
    for (const Case c : {Case{1.0, false}, Case{2.0, false}, Case{3.99, true}, Case{4.0, true}}) {
        set(K::globalAnimationSpeed(), c.speed);
        const auto r = row(submenu("Zoom", {leaf("Actual Size")}));
        r->toggleExpanded();
        EXPECT_EQ(r->chevron()->angle() == BrowserMenuItemRow::kOpenAngle, c.atOnce) << c.speed;
        settle();
        EXPECT_DOUBLE_EQ(r->chevron()->angle(), BrowserMenuItemRow::kOpenAngle) << c.speed;
    }
}

TEST_F(BrowserMenuItemRowTest, APinStoresTheTopLevelTitleAndEveryRowOfTheCommandFollowsTheCounter) {
    const auto deep = row(leaf("Level 4"), 3);
    const auto twin = row(leaf("Level 4"), 0);
    pointer::click(*deep->pinButton());
    EXPECT_TRUE(varomint::MenuBarService::isPinned(QStringLiteral("Level 4"), QStringLiteral("View"), kSafariId));
    EXPECT_EQ(revision.value(), 1);
    EXPECT_TRUE(deep->pinButton()->isPinned()) << "at once";
    EXPECT_TRUE(twin->pinButton()->isPinned()) << "the other view of the command reads the store again";
    pointer::click(*twin->pinButton());
    EXPECT_FALSE(deep->pinButton()->isPinned());
    EXPECT_EQ(dismissals, 0);
}

TEST_F(BrowserMenuItemRowTest, WithoutABundleIdentifierThePinStoresNothingButTheCounterMoves) {
    const auto r = row(leaf("Level 4"), 0, QString());
    pointer::click(*r->pinButton());
    EXPECT_TRUE(varomint::Defaults::standard().get(K::menuBarPinnedCommands()).isEmpty());
    EXPECT_EQ(revision.value(), 1);
    EXPECT_FALSE(r->pinButton()->isPinned());
}

TEST_F(BrowserMenuItemRowTest, RunningActivatesAndPressesThenCountsAndDismisses) {
    const varomint::MenuBarSnapshot read = snapshot();
    const MenuBarItem* reload = find(read.topLevelMenus, QStringLiteral("Reload Page"));
    ASSERT_TRUE(reload && reload->axElement);
    ASSERT_NE(frontmost(), menubar_test::kSafari);
    const auto r = row(*reload);
    pointer::click(*r->row());
    EXPECT_EQ(frontmost(), menubar_test::kSafari);
    EXPECT_EQ(dismissals, 1) << "without waiting for the application's answer";
    settle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 1);
    EXPECT_EQ(varomint::Defaults::standard().get(K::menuBarCommandUsage()).value(kSafariId),
              (QList<varomint::CommandUsageEntry>{{QStringLiteral("Reload Page"), QStringLiteral("View"), 1}}));
    EXPECT_EQ(dismissals, 1);
}

TEST_F(BrowserMenuItemRowTest, RunningInAnExcludedApplicationTouchesNothingButCountsAndDismisses) {
    const varomint::MenuBarSnapshot read = snapshot();
    const MenuBarItem* reload = find(read.topLevelMenus, QStringLiteral("Reload Page"));
    ASSERT_TRUE(reload);
    exclude();
    const auto r = row(*reload);
    const qint32 before = frontmost();
    r->run();
    settle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 0);
    EXPECT_EQ(frontmost(), before) << "not activated";
    EXPECT_EQ(varomint::Defaults::standard().get(K::menuBarCommandUsage()).value(kSafariId).value(0).count, 1);
    EXPECT_EQ(dismissals, 1);
}

}  // namespace
