#include "DockProgramFixture.h"

#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/window/DockContainerServices.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/systemwidgets/quickactions/ControlPanelActionsWidgetContent.h"
#include "VaroMint_Pro/systemwidgets/quickactions/QuickActionButton.h"
#include "Platform/sim/SimApplication.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackInteraction.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "support/PointerEvents.h"

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

using varomint::ActionButtonAction;
using varomint::ActionButtonConfiguration;
using varomint::ControlPanelActionsWidgetContent;

// The program with a profile pinning Mail and a two-slot stack holding the quick actions widget.
class QuickActionsProgramTest : public DockProgramTest {
protected:
    QuickActionsProgramTest() {
        varomint::WidgetStackConfig stack;
        stack.id = QStringLiteral("stack-quick");
        stack.slotSize = varomint::WidgetStackSlotSize::double_;
        stack.widgetInstances.append({.id = QStringLiteral("quick-1"), .typeId = QStringLiteral("controlPanelActions")});
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.stackEdits().addWidgetStack(stack);
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"),
                                                   varomint::DockItem::WidgetStackReference{stack.id}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }

    varomint::WidgetStackView* tile() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == u"stack-quick" && view->isVisible()) return view;
        return nullptr;
    }
    ControlPanelActionsWidgetContent* content() {
        varomint::WidgetStackView* view = tile();
        return view ? qobject_cast<ControlPanelActionsWidgetContent*>(view->pageContentWidget()) : nullptr;
    }
    varomint::QuickActionButton* buttonFor(const QString& title) {
        ControlPanelActionsWidgetContent* c = content();
        if (!c) return nullptr;
        for (varomint::QuickActionButton* b : c->buttons())
            if (b->item().displayTitle() == title) return b;
        return nullptr;
    }
    // The pointer over `button`, as the tile's content receives it.
    void pointer(QEvent::Type type, QWidget& button, Qt::MouseButton pressed = Qt::NoButton) {
        QWidget& target = *button.parentWidget();
        const QPointF at = QRectF(button.geometry()).center();
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(pressed) : Qt::MouseButtons();
        pointer::send(target, type, at, pressed, held);
        settle();
    }
    void clickOn(QWidget& at) {
        pointer(QEvent::MouseMove, at);
        pointer(QEvent::MouseButtonPress, at, Qt::LeftButton);
        pointer(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }
    void store(const ActionButtonConfiguration& config) {
        set(K::actionButtonConfiguration(), config);
        sim.exec().advance(1s);
        settle();
    }
    varomint::DockExpansionController& expansion() { return *container(mainKey())->services().expansionController; }
    // The tile once its page has come in, among the test pictures.
    void picture(const QString& name) {
        sim.exec().advance(1s);
        settle();
        savePicture(*tile(), QStringLiteral("quickactions-program-") + name);
    }
};

TEST_F(QuickActionsProgramTest, ThePinnedButtonsStandInTheTileAndAClickOpensTheSettings) {
    launch();
    ASSERT_TRUE(content()) << "the tile draws the quick actions, not a stand-in";
    ASSERT_EQ(content()->buttons().size(), 2);
    varomint::QuickActionButton* settingsButton = buttonFor(QStringLiteral("Open Settings"));
    varomint::QuickActionButton* quitButton = buttonFor(QStringLiteral("Quit App"));
    ASSERT_TRUE(settingsButton && quitButton);
    EXPECT_LT(settingsButton->geometry().right(), quitButton->geometry().left()) << "side by side on the wide tile";
    picture(QStringLiteral("default"));

    clickOn(*settingsButton);
    EXPECT_EQ(settingsRequests, QStringList{"no page"});
    EXPECT_FALSE(sim.application().isTerminating());
}

TEST_F(QuickActionsProgramTest, TheFileTrayButtonOpensAndClosesTheDocksTray) {
    ActionButtonConfiguration config = ActionButtonConfiguration::makeDefaultConfiguration();
    for (varomint::ActionButtonItem& b : config.buttons)
        if (b.action.is<ActionButtonAction::FileTrayInfo>()) {
            b.isPriority = true;
            b.priorityOrder = 2;
        }
    set(K::actionButtonConfiguration(), config);
    launch();
    ASSERT_TRUE(content());
    ASSERT_EQ(content()->buttons().size(), 3);
    picture(QStringLiteral("three"));
    varomint::QuickActionButton* tray = buttonFor(QStringLiteral("File Tray"));
    ASSERT_TRUE(tray);
    clickOn(*tray);
    EXPECT_EQ(expansion().state(), varomint::DockExpansionState::superExpanded);
    sim.exec().advance(2s);
    settle();
    ASSERT_TRUE(buttonFor(QStringLiteral("File Tray")));
    clickOn(*buttonFor(QStringLiteral("File Tray")));
    sim.exec().advance(2s);
    settle();
    EXPECT_EQ(expansion().state(), varomint::DockExpansionState::expanded);
}

TEST_F(QuickActionsProgramTest, TheHoveredButtonsTitleIsTheTilesLabelUntilAMomentAfterThePointerLeaves) {
    launch();
    ASSERT_TRUE(content());
    varomint::WidgetStackView& view = *tile();
    EXPECT_EQ(view.tooltipText(), "Quick Actions");
    pointer(QEvent::MouseMove, *buttonFor(QStringLiteral("Quit App")));
    EXPECT_EQ(view.tooltipText(), "Quit App");
    EXPECT_TRUE(buttonFor(QStringLiteral("Quit App"))->isHovered());
    picture(QStringLiteral("hovered"));

    pointer::leave(*content());
    sim.exec().advance(50ms);
    settle();
    EXPECT_EQ(view.tooltipText(), "Quit App");
    sim.exec().advance(50ms);
    settle();
    EXPECT_EQ(view.tooltipText(), "Quick Actions");
}

TEST_F(QuickActionsProgramTest, HoldingAButtonIsTheStacksLongPressAndItsReleaseRunsNothing) {
    launch();
    ASSERT_TRUE(content());
    varomint::QuickActionButton* settingsButton = buttonFor(QStringLiteral("Open Settings"));
    ASSERT_TRUE(settingsButton);
    pointer(QEvent::MouseMove, *settingsButton);
    pointer(QEvent::MouseButtonPress, *settingsButton, Qt::LeftButton);
    sim.exec().advance(2s);
    settle();
    EXPECT_LT(tile()->pressScale(), 1.0) << "the whole tile shows the press";
    ASSERT_TRUE(tile()->interaction());
    EXPECT_TRUE(tile()->interaction()->didLongPress());
    pointer(QEvent::MouseButtonRelease, *settingsButton, Qt::LeftButton);
    EXPECT_TRUE(settingsRequests.isEmpty()) << "the click after a long press is the long press's";
    sim.exec().advance(1s);
    settle();
    clickOn(*buttonFor(QStringLiteral("Open Settings")));
    EXPECT_EQ(settingsRequests, QStringList{"no page"}) << "the next plain click runs again";
}

TEST_F(QuickActionsProgramTest, TheCompactFormStandsItsTwoButtonsAcrossTheDockUntilAThirdIsPinned) {
    ActionButtonConfiguration config = ActionButtonConfiguration::makeDefaultConfiguration();
    config.slimLayout = true;
    set(K::actionButtonConfiguration(), config);
    launch();
    ASSERT_TRUE(content());
    varomint::QuickActionButton* first = buttonFor(QStringLiteral("Open Settings"));
    varomint::QuickActionButton* second = buttonFor(QStringLiteral("Quit App"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->geometry().left(), second->geometry().left()) << "one above the other in a bottom dock";
    EXPECT_LT(first->geometry().bottom(), second->geometry().top());
    EXPECT_LT(content()->width(), tile()->layoutSize().width() / 2) << "the tile's content keeps to its buttons";
    picture(QStringLiteral("slim"));

    for (varomint::ActionButtonItem& b : config.buttons) b.isPriority = true;
    store(config);
    ASSERT_TRUE(content());
    ASSERT_EQ(content()->buttons().size(), 3);
    EXPECT_EQ(content()->buttons()[0]->geometry().top(), content()->buttons()[2]->geometry().top())
        << "three pinned fill the grid's one row";
}

TEST_F(QuickActionsProgramTest, NothingPinnedShowsThePlaceholder) {
    ActionButtonConfiguration config = ActionButtonConfiguration::makeDefaultConfiguration();
    for (varomint::ActionButtonItem& b : config.buttons) b.isPriority = false;
    set(K::actionButtonConfiguration(), config);
    launch();
    ASSERT_TRUE(content());
    EXPECT_TRUE(content()->showsPlaceholder());
    picture(QStringLiteral("empty"));
}

}  // namespace
