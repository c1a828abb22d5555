#include "QuickActionsFixture.h"

#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/dock/interaction/ActionButtonConfigurationStore.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/quickactions/QuickActionsWidgetOptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>

#include <memory>

namespace quickactions_test {
namespace {

using varomint::ActionButtonAction;
using varomint::ActionButtonConfiguration;
using varomint::ActionButtonItem;
using varomint::QuickActionsWidgetOptions;
namespace keys = varomint::SettingsKeys;

class QuickActionsWidgetOptionsTest : public ::testing::Test {
protected:
    void store(const ActionButtonConfiguration& config) {
        ASSERT_TRUE(varomint::Defaults::standard().set(keys::actionButtonConfiguration(), config).has_value());
        settle();
    }
    static ActionButtonConfiguration stored() { return QuickActionsWidgetOptions::config(); }
    static QStringList ids(const QList<ActionButtonItem>& buttons) {
        QStringList out;
        for (const ActionButtonItem& b : buttons) out << b.id;
        return out;
    }
    static std::optional<qint64> orderOf(const QString& id) {
        for (const ActionButtonItem& b : stored().buttons)
            if (b.id == id) return b.priorityOrder;
        return std::nullopt;
    }
    std::unique_ptr<QuickActionsWidgetOptions> make() {
        auto options = std::make_unique<QuickActionsWidgetOptions>();
        options->resize(420, 600);
        options->show();
        settle();
        return options;
    }
    void settle() { sim.exec().runUntilIdle(); }
    // Five shortcuts, the first `pinned` of them pinned in order.
    static ActionButtonConfiguration shortcuts(int pinned) {
        ActionButtonConfiguration c;
        for (int i = 0; i < 5; ++i) {
            const QByteArray id = "s" + QByteArray::number(i);
            c.buttons.append(button(id.constData(), shortcut(id.constData()), i < pinned,
                                    i < pinned ? std::optional<qint64>(i) : std::nullopt));
        }
        return c;
    }

    platform::test::SimScope sim;
};

TEST_F(QuickActionsWidgetOptionsTest, TheDefaultConfigurationShowsTwoOfFourPinnedAndTheFileTrayAvailable) {
    auto options = make();
    EXPECT_EQ(options->pinnedHeader()->text(), "Pinned Actions (2/4)");
    ASSERT_TRUE(options->pinnedList());
    EXPECT_EQ(options->pinnedList()->height(), 72);
    QStringList titles;
    for (const ActionButtonItem& b : QuickActionsWidgetOptions::pinned()) titles << b.displayTitle();
    EXPECT_EQ(titles, (QStringList{"Open Settings", "Quit App"}));
    const QList<ActionButtonItem> available = QuickActionsWidgetOptions::availableActions();
    ASSERT_EQ(available.size(), 1);
    EXPECT_EQ(available.front().displayTitle(), "File Tray");
    ASSERT_TRUE(options->availableSection());
    EXPECT_EQ(options->pinButtons().size(), 1);
    EXPECT_EQ(options->pinButtons().front()->toolTip(), "Pin to the Quick Actions widget");
    EXPECT_TRUE(options->emptyPinnedText()->isHidden());
}

TEST_F(QuickActionsWidgetOptionsTest, AtFourPinnedTheRestAreDimmedAndCannotBePinned) {
    store(shortcuts(3));
    auto options = make();
    ASSERT_EQ(options->pinButtons().size(), 2);
    EXPECT_TRUE(options->pinButtons().front()->isEnabled());
    options->pinButtons().front()->click();
    settle();
    EXPECT_EQ(ids(QuickActionsWidgetOptions::pinned()), (QStringList{"s0", "s1", "s2", "s3"}))
        << "the pinned one goes to the end";
    EXPECT_EQ(options->pinnedHeader()->text(), "Pinned Actions (4/4)");
    ASSERT_EQ(options->pinButtons().size(), 1);
    QAbstractButton* last = options->pinButtons().front();
    EXPECT_FALSE(last->isEnabled());
    auto* dim = qobject_cast<QGraphicsOpacityEffect*>(last->parentWidget()->graphicsEffect());
    ASSERT_TRUE(dim);
    EXPECT_DOUBLE_EQ(dim->opacity(), 0.5);
    // The operation checks again by itself.
    options->pin(QStringLiteral("s4"));
    settle();
    EXPECT_EQ(QuickActionsWidgetOptions::pinned().size(), 4);
}

TEST_F(QuickActionsWidgetOptionsTest, RemovingAPinnedActionRenumbersTheRestAndReturnsItToItsStoredPlace) {
    ActionButtonConfiguration c = shortcuts(0);
    // s1, s3 and s4 pinned, with a gap in their orders.
    for (auto [index, order] : {std::pair{1, 0}, std::pair{3, 5}, std::pair{4, 9}}) {
        c.buttons[index].isPriority = true;
        c.buttons[index].priorityOrder = order;
    }
    store(c);
    auto options = make();
    ASSERT_TRUE(options->pinnedList());
    std::unique_ptr<QMenu> menu = options->pinnedList()->contextMenu(QStringLiteral("s1"));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), "Remove");
    menu->actions().front()->trigger();
    settle();
    EXPECT_EQ(ids(QuickActionsWidgetOptions::pinned()), (QStringList{"s3", "s4"}));
    EXPECT_EQ(orderOf("s3"), 0);
    EXPECT_EQ(orderOf("s4"), 1);
    EXPECT_EQ(orderOf("s1"), std::nullopt);
    EXPECT_EQ(ids(QuickActionsWidgetOptions::availableActions()), (QStringList{"s0", "s1", "s2"}));

    options->unpinAtOffsets({7});
    settle();
    EXPECT_EQ(ids(QuickActionsWidgetOptions::pinned()), (QStringList{"s3", "s4"})) << "an offset past the list is skipped";
}

TEST_F(QuickActionsWidgetOptionsTest, DraggingTheLastPinnedActionToTheTopMakesItFirst) {
    store(shortcuts(3));
    auto options = make();
    corvalle::SettingsReorderableList& list = options->pinnedList()->list();
    list.beginDrag(QStringLiteral("s2"));
    list.dragEntered(QStringLiteral("s1"));
    list.dragEntered(QStringLiteral("s0"));
    list.endDrag();
    settle();
    EXPECT_EQ(ids(QuickActionsWidgetOptions::pinned()), (QStringList{"s2", "s0", "s1"}));
    EXPECT_EQ(orderOf("s2"), 0);
    EXPECT_EQ(orderOf("s0"), 1);
    EXPECT_EQ(orderOf("s1"), 2);
    EXPECT_TRUE(options->pinnedList()) << "the list lived through the writes of its drag";
}

TEST_F(QuickActionsWidgetOptionsTest, WithNothingPinnedThereIsNoListAndWithNothingLeftNoAvailableSection) {
    store(shortcuts(0));
    auto options = make();
    EXPECT_EQ(options->pinnedList(), nullptr);
    EXPECT_FALSE(options->emptyPinnedText()->isHidden());
    EXPECT_EQ(options->emptyPinnedText()->text(), "No pinned actions yet");
    EXPECT_EQ(options->pinnedHeader()->text(), "Pinned Actions (0/4)");

    ActionButtonConfiguration all;
    all.buttons = {button("a", shortcut("A"), true, 0), button("none", ActionButtonAction::None{}, false)};
    store(all);
    EXPECT_TRUE(options->pinnedList());
    EXPECT_EQ(options->availableSection(), nullptr) << "an empty slot is no available action";
}

TEST_F(QuickActionsWidgetOptionsTest, TheHoverToggleShowsOnlyWhileHoveringAStackOpensAnything) {
    auto options = make();
    EXPECT_TRUE(options->hoverToggle()->isHidden());
    EXPECT_TRUE(varomint::Defaults::standard().get(keys::controlPanelHoverToActivate())) << "its value stays";
    varomint::Defaults::standard().set(keys::hoverToActivate(), true);
    settle();
    EXPECT_FALSE(options->hoverToggle()->isHidden());
}

TEST_F(QuickActionsWidgetOptionsTest, TheCompactToggleWritesOnlyTheCompactFlagOfTheConfiguration) {
    store(shortcuts(2));
    auto options = make();
    auto* toggle = qobject_cast<corvalle::SettingsToggle*>(options->compactToggle());
    ASSERT_TRUE(toggle);
    ActionButtonConfiguration expected = stored();
    expected.slimLayout = true;
    toggle->toggle()->click();
    settle();
    EXPECT_EQ(stored(), expected);
    // A write from elsewhere moves the switch back.
    store(shortcuts(2));
    EXPECT_FALSE(toggle->toggle()->isChecked());
    toggle->toggle()->click();
    settle();
    EXPECT_TRUE(stored().slimLayout);
}

TEST_F(QuickActionsWidgetOptionsTest, OnlyTheQuickActionsWidgetHasTheseOptions) {
    std::unique_ptr<QWidget> quick(QuickActionsWidgetOptions::forWidgetType(QStringLiteral("controlPanelActions")));
    EXPECT_TRUE(quick);
    std::unique_ptr<QWidget> clock(QuickActionsWidgetOptions::forWidgetType(QStringLiteral("clock")));
    EXPECT_FALSE(clock);
}

}  // namespace
}  // namespace quickactions_test
