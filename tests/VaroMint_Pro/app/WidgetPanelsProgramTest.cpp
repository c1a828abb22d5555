#include "DockProgramFixture.h"

#include "fixtures/widgets/FakeWidgetProvider.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/window/DockContainerServices.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetPanel.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "support/PointerEvents.h"

#include <QLabel>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The program with a profile pinning Mail and four one-widget stacks: the trash, the file
// tray, show desktop and a plug-in widget.
class WidgetPanelsProgramTest : public DockProgramTest {
protected:
    WidgetPanelsProgramTest() {
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            QList<varomint::DockItem> pinned{app("com.apple.mail", "Mail")};
            for (const QString& type :
                 {QStringLiteral("trash"), QStringLiteral("fileTray"), QStringLiteral("showDesktop"), plugin->widgetId()}) {
                varomint::WidgetStackConfig stack;
                stack.id = QStringLiteral("panels-") + type;
                stack.widgetInstances.append({.id = type + "-1", .typeId = type});
                profiles.stackEdits().addWidgetStack(stack);
                pinned.append(varomint::DockItem::WidgetStackReference{stack.id});
            }
            profiles.setProfiles({profile("home", pinned)});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }
    ~WidgetPanelsProgramTest() override {
        if (delegate) widgetMarketplace().unregisterWidget(plugin->widgetId());
    }

    varomint::WidgetStackView* tile(const QString& type) {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == QStringLiteral("panels-") + type && view->isVisible()) return view;
        return nullptr;
    }
    void mouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button) {
        const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
        pointer::send(widget, type, at, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button);
        settle();
    }
    void enter(QWidget& widget) {
        const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
        pointer::enter(widget, at);
        settle();
    }
    void click(QWidget& widget, Qt::MouseButton button = Qt::LeftButton) {
        mouse(widget, QEvent::MouseButtonPress, button);
        mouse(widget, QEvent::MouseButtonRelease, button);
    }
    std::optional<QString> shownPanel() { return panels().currentlyDisplayedID(); }
    QWidget& panelWindow() { return panels().window(); }

    std::shared_ptr<varomint::test::FakeWidgetProvider> plugin =
        std::make_shared<varomint::test::FakeWidgetProvider>(QStringLiteral("com.example.notes"));
};

TEST_F(WidgetPanelsProgramTest, ARightClickOnTheTrashStackOpensItsActionsAndASecondOneClosesThem) {
    launch();
    varomint::WidgetStackView* trash = tile(QStringLiteral("trash"));
    ASSERT_TRUE(trash);
    click(*trash, Qt::RightButton);
    EXPECT_EQ(shownPanel(), QStringLiteral("widgetStack-panels-trash"));
    QStringList titles;
    for (const varomint::DrawerActionRow* row : panelWindow().findChildren<varomint::DrawerActionRow*>())
        titles << row->options().title;
    EXPECT_TRUE(titles.contains(QStringLiteral("Open Trash")));
    click(*trash, Qt::RightButton);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(shownPanel(), std::nullopt);
}

TEST_F(WidgetPanelsProgramTest, HoldingTheFileTrayStackOpensItsPanelAndItsReleaseLeavesTheTrayClosed) {
    launch();
    varomint::WidgetStackView* trayTile = tile(QStringLiteral("fileTray"));
    ASSERT_TRUE(trayTile);
    ASSERT_TRUE(trayTile->services().content.fileTrayState);
    ASSERT_TRUE(trayTile->services().content.expansionController);
    // The pointer rests on the tile, so the panel stays while it is held.
    enter(*trayTile);
    mouse(*trayTile, QEvent::MouseButtonPress, Qt::LeftButton);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(shownPanel(), QStringLiteral("widgetStack-panels-fileTray"));
    EXPECT_EQ(panelWindow().findChildren<varomint::FileTrayWidgetPanel*>().size(), 1);
    mouse(*trayTile, QEvent::MouseButtonRelease, Qt::LeftButton);
    varomint::DockExpansionController* expansion = container(mainKey())->services().expansionController;
    ASSERT_TRUE(expansion);
    EXPECT_EQ(expansion->state(), varomint::DockExpansionState::expanded);
}

TEST_F(WidgetPanelsProgramTest, APlugInStackClicksThroughItsProviderAndShowsItsPanel) {
    launch();
    // Launch loads what the Widgets folder holds; the plug-in joins afterwards, as an install does.
    widgetMarketplace().registerWidget(plugin->widgetId(), plugin, nullptr);
    set(varomint::SettingsKeys::marketplaceWidgetGeneration(), qint64(1));
    sim.exec().advance(1s);
    settle();
    varomint::WidgetStackView* notes = tile(plugin->widgetId());
    ASSERT_TRUE(notes);
    click(*notes);
    EXPECT_EQ(plugin->clicks, 1);
    click(*notes, Qt::RightButton);
    EXPECT_EQ(shownPanel(), QStringLiteral("widgetStack-panels-com.example.notes"));
    const auto labels = panelWindow().findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const QLabel* l) { return l->text() == "Panel of com.example.notes"; }));
}

TEST_F(WidgetPanelsProgramTest, AClickOnTheShowDesktopStackAsksTheSystemDockToShowTheDesktop) {
    launch();
    varomint::WidgetStackView* showDesktop = tile(QStringLiteral("showDesktop"));
    ASSERT_TRUE(showDesktop);
    click(*showDesktop, Qt::RightButton);
    EXPECT_EQ(shownPanel(), std::nullopt);
    EXPECT_EQ(sim.journal().count(QStringLiteral("skylight.dockNotification")), 0);
    click(*showDesktop);
    const auto notices = sim.journal().entries(QStringLiteral("skylight.dockNotification"));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.front().fields.value(QStringLiteral("name")).toString(), QStringLiteral("com.apple.showdesktop.awake"));
}

}  // namespace
