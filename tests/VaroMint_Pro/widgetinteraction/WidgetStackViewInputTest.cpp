#include "fixtures/widgets/FakeWidgetProvider.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/screens/Screens.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetPanel.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/dockmodel/WidgetStackSettings.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace widgetinteraction_test {

using varomint::test::FakeWidgetProvider;
namespace {

using namespace std::chrono_literals;
using namespace varomint;

// A stack tile inside a dock window whose frames a registry keeps, over a shared panel of its
// own, a tray and an expansion controller; input arrives as mouse events on the tile.
class WidgetStackViewInputTest : public ::testing::Test {
protected:
    WidgetStackViewInputTest() {
        dockWindow.setGeometry(0, 0, 800, 80);
        frames.setWindow(&dockWindow, screen());
        storage = std::make_unique<FileTrayStorage>(sim.platform());
        tray = std::make_unique<FileTrayState>(*storage, folderContents, sim.platform());
    }
    ~WidgetStackViewInputTest() override {
        view.reset();
        panels.hide(false);
        settle();
    }
    platform::Screen screen() { return sim.platform().screens().screens().first(); }
    void settle() {
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WidgetStackView& make(const QStringList& types) {
        stack = WidgetStackConfig{.id = QStringLiteral("s1")};
        for (const QString& type : types) stack.widgetInstances.append({.id = type + "-1", .typeId = type});
        WidgetStackTileFields f;
        f.stack = stack;
        f.settings = WidgetStackSettings::current();
        f.settings.longPressDelay = 0.3;
        WidgetStackView::Services s;
        s.binding = {.get = [this] { return stack; }, .set = [this](const WidgetStackConfig& c) { stack = c; }};
        s.scrollRouter = &router;
        s.content.fileTrayState = tray.get();
        s.content.expansionController = &expansion;
        s.frameRegistry = &frames;
        s.panels = &panels;
        s.panelScreen = screen();
        s.tileScreen = screen();
        view = std::make_unique<WidgetStackView>(std::move(f), std::move(s), marketplace, &dockWindow);
        view->resize(view->sizeHint());
        view->move(200, 10);
        dockWindow.show();
        view->show();
        settle();
        return *view;
    }
    void mouse(QEvent::Type type, Qt::MouseButton button) {
        const QPointF at(view->width() / 2.0, view->height() / 2.0);
        pointer::send(*view, type, at, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button);
        settle();
    }
    void click(Qt::MouseButton button = Qt::LeftButton) {
        mouse(QEvent::MouseButtonPress, button);
        mouse(QEvent::MouseButtonRelease, button);
    }
    std::optional<QString> shownPanel() const { return panels.currentlyDisplayedID(); }

    platform::test::SimScope sim;
    WidgetMarketplace marketplace{Defaults::standard()};
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    DockExpansionController expansion{nullptr, [](HapticIntensity) {}, [] { return true; }};
    DockScrollRouter router;
    QWidget dockWindow;
    DockFrameRegistry frames{panels};
    varomint::FileTrayPinnedFolderContentStore folderContents;
    std::unique_ptr<FileTrayStorage> storage;
    std::unique_ptr<FileTrayState> tray;
    WidgetStackConfig stack;
    std::unique_ptr<WidgetStackView> view;
};

TEST_F(WidgetStackViewInputTest, ARightClickOnTheTrashTogglesItsPanelUnderTheTilesId) {
    make({"trash"});
    ASSERT_TRUE(frames.screenFrame(QStringLiteral("widgetStack-s1")));
    click(Qt::RightButton);
    EXPECT_EQ(shownPanel(), QStringLiteral("widgetStack-s1"));
    QStringList titles;
    for (const DrawerActionRow* row : panels.window().findChildren<DrawerActionRow*>()) titles << row->options().title;
    EXPECT_EQ(titles, (QStringList{"Open Trash", "Empty Trash"}));
    click(Qt::RightButton);
    sim.exec().advance(1s);
    EXPECT_EQ(shownPanel(), std::nullopt);
}

// Presses in the 20 points between the tile and the screen edge (below it on a bottom dock)
// reach the tile as the window hands them over; beyond them, or beside the tile, they do not.
TEST_F(WidgetStackViewInputTest, ARightClickBetweenTheTileAndTheScreenEdgeReachesTheTile) {
    make({"trash"});
    ASSERT_GE(dockWindow.height(), view->geometry().bottom() + 20);
    struct Case {
        const char* where;
        QPointF offset;  // from the middle of the tile's bottom edge, in window points
        bool reaches;
    };
    const Case cases[] = {
        {"just below", {0, 3}, true},
        {"near the band's end", {0, 18}, true},
        {"beside the tile", {view->width() / 2.0 + 10, 8}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const QPointF at = QPointF(view->geometry().center().x(), view->geometry().bottom() + 1) + c.offset;
        ASSERT_FALSE(view->geometry().contains(at.toPoint()));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, at, dockWindow.mapToGlobal(at), Qt::RightButton,
                              type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(dockWindow.windowHandle(), &event);
            settle();
        }
        EXPECT_EQ(shownPanel().has_value(), c.reaches);
        panels.hide(false);
        sim.exec().advance(1s);
        settle();
    }
}

TEST_F(WidgetStackViewInputTest, AHeldPressOnTheFileTrayOpensItsPanelAndItsReleaseDoesNotClick) {
    make({"fileTray"});
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    sim.exec().advance(300ms);
    settle();
    EXPECT_EQ(shownPanel(), QStringLiteral("widgetStack-s1"));
    EXPECT_EQ(panels.window().findChildren<FileTrayWidgetPanel*>().size(), 1);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(expansion.state(), DockExpansionState::expanded);

    // A short click opens the tray instead.
    panels.hide(false);
    settle();
    click();
    EXPECT_EQ(expansion.state(), DockExpansionState::superExpanded);
    EXPECT_EQ(shownPanel(), std::nullopt);
}

TEST_F(WidgetStackViewInputTest, APlugInsClickAndPanelGoToItsProvider) {
    auto provider = std::make_shared<FakeWidgetProvider>(QStringLiteral("com.example.panel"));
    marketplace.registerWidget(provider->widgetId(), provider, nullptr);
    make({provider->widgetId()});
    click();
    EXPECT_EQ(provider->clicks, 1);
    click(Qt::RightButton);
    EXPECT_EQ(shownPanel(), QStringLiteral("widgetStack-s1"));
    marketplace.unregisterWidget(provider->widgetId());
}

TEST_F(WidgetStackViewInputTest, ABatteryHasNoPanelToOpen) {
    make({"battery"});
    click(Qt::RightButton);
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    sim.exec().advance(1s);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(shownPanel(), std::nullopt);
}

}  // namespace
}  // namespace widgetinteraction_test
