#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "Platform/trash/Trash.h"
#include "VaroMint_Pro/dock/interaction/TrashPanelPresentation.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <chrono>

namespace folderactions_test {
namespace {

using namespace std::chrono_literals;
using varomint::DrawerActionRow;
using varomint::TrashPanelPresentation;

// The trash tile's frame registered in a dock window over a panel coordinator of its own.
class TrashPanelPresentationTest : public ::testing::Test {
protected:
    TrashPanelPresentationTest() {
        dockWindow.setGeometry(0, 0, 1200, 60);
        frames.setWindow(&dockWindow, screen());
        frames.setFrame(TrashPanelPresentation::tileId(stackId), {1100, 4, 48, 48});
    }
    ~TrashPanelPresentationTest() override {
        panels.hide(false);
        settle();
    }
    platform::Screen screen() { return sim.platform().screens().screens().first(); }
    void settle() {
        sim.exec().runUntilIdle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TrashPanelPresentation presentation() {
        return {.stackId = stackId,
                .panels = &panels,
                .frameRegistry = &frames,
                .screen = screen(),
                .expansionController = &expansion,
                .trashMonitor = &monitor,
                .isTileHovered = [] { return true; }};
    }
    QStringList shownRows() {
        QStringList titles;
        for (const DrawerActionRow* row : panels.window().findChildren<DrawerActionRow*>())
            titles << row->options().title;
        return titles;
    }
    void putInTrash() {
        const QString path = sim.sandbox() + QStringLiteral("/old.txt");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        const auto moved = sim.platform().trash().moveToTrash(QFile::encodeName(path));
        ASSERT_TRUE(moved.has_value());
        dynamic_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(QFile::decodeName(*moved));
    }

    platform::test::SimScope sim;
    const QString stackId = QStringLiteral("default-trash");
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    varomint::DockExpansionController expansion;
    QWidget dockWindow;
    varomint::DockFrameRegistry frames{panels};
    varomint::DirectoryMonitor directory{sim.platform().folderWatcher()};
    varomint::TrashStatusMonitor monitor{sim.platform(), directory};
};

TEST_F(TrashPanelPresentationTest, ThePanelShowsUnderTheTilesIdWithEmptyingOnlyWhileTheTrashHoldsSomething) {
    ASSERT_TRUE(QDir().mkpath(sim.platform().trash().homeTrash() + QStringLiteral("/files")));
    monitor.start();
    settle();
    ASSERT_FALSE(monitor.hasItems());
    presentation().open();
    settle();
    EXPECT_EQ(panels.currentlyDisplayedID(), QStringLiteral("widgetStack-default-trash"));
    EXPECT_EQ(shownRows(), QStringList{"Open Trash"});
    panels.hide(false);
    settle();

    putInTrash();
    sim.exec().advance(1s);
    ASSERT_TRUE(monitor.hasItems());
    presentation().open();
    settle();
    EXPECT_EQ(shownRows(), (QStringList{"Open Trash", "Empty Trash"}));
}

TEST_F(TrashPanelPresentationTest, WithoutAMonitorEmptyingIsOffered) {
    TrashPanelPresentation p = presentation();
    p.trashMonitor = nullptr;
    p.open();
    settle();
    EXPECT_EQ(shownRows(), (QStringList{"Open Trash", "Empty Trash"}));
}

TEST_F(TrashPanelPresentationTest, NothingShowsWithoutAScreenAnExpansionControllerOrTheTilesFrame) {
    struct Case {
        const char* name;
        std::function<void(TrashPanelPresentation&)> take;
    };
    const QList<Case> cases{
        {"no screen", [](TrashPanelPresentation& p) { p.screen.reset(); }},
        {"no expansion controller", [](TrashPanelPresentation& p) { p.expansionController = nullptr; }},
        {"no frame registry", [](TrashPanelPresentation& p) { p.frameRegistry = nullptr; }},
        {"another stack's frame", [](TrashPanelPresentation& p) { p.stackId = QStringLiteral("elsewhere"); }},
        {"a frame key without a frame", [](TrashPanelPresentation& p) { p.frameKey = QStringLiteral("default-trash"); }},
    };
    for (const Case& c : cases) {
        TrashPanelPresentation p = presentation();
        c.take(p);
        p.open();
        settle();
        EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt) << c.name;
    }
}

// The dock-end trash keeps its frame under its stack's id; the panel keeps the tile's id.
TEST_F(TrashPanelPresentationTest, AFrameKeptUnderAnotherKeyAnchorsThePanel) {
    frames.setFrame(QStringLiteral("default-trash"), {1000, 4, 48, 48});
    TrashPanelPresentation p = presentation();
    p.stackId = QStringLiteral("other");
    p.frameKey = QStringLiteral("default-trash");
    p.open();
    settle();
    EXPECT_EQ(panels.currentlyDisplayedID(), QStringLiteral("widgetStack-other"));
}

// Emptying asks, empties, closes the panel and recounts a second later.
TEST_F(TrashPanelPresentationTest, EmptyTrashConfirmsEmptiesAndRecountsASecondLater) {
    ASSERT_TRUE(varomint::Defaults::standard().set(varomint::SettingsKeys::confirmEmptyTrash(), true));
    ASSERT_TRUE(QDir().mkpath(sim.platform().trash().homeTrash() + QStringLiteral("/files")));
    monitor.start();
    settle();
    putInTrash();
    sim.exec().advance(1s);
    ASSERT_TRUE(monitor.hasItems());
    presentation().open();
    settle();
    const QList<DrawerActionRow*> rows = panels.window().findChildren<DrawerActionRow*>();
    ASSERT_EQ(rows.size(), 2);
    sim.modal().answer(1000);
    rows[1]->options().action();
    settle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 1);
    EXPECT_EQ(panels.currentlyDisplayedID(), std::nullopt);
    EXPECT_EQ(sim.platform().trash().itemCount(sim.platform().trash().homeTrash()), 0);
    sim.exec().advance(999ms);
    EXPECT_TRUE(monitor.hasItems());  // no watch told it; the recount comes after the second
    sim.exec().advance(1ms);
    settle();
    EXPECT_FALSE(monitor.hasItems());
}

TEST(TrashPanelStack, TheTrashPanelBelongsToAStackShowingTheTrashWidget) {
    using varomint::WidgetInstance;
    using varomint::WidgetStackConfig;
    const auto stack = [](QStringList types, qint64 active) {
        WidgetStackConfig s{.id = QStringLiteral("s")};
        for (const QString& type : types) s.widgetInstances << WidgetInstance{.id = type, .typeId = type};
        s.activeIndex = active;
        return s;
    };
    struct Case {
        const char* name;
        WidgetStackConfig stack;
        bool expected;
    };
    for (const Case& c : {Case{"the trash", stack({"trash"}, 0), true},
                          Case{"another page shown", stack({"trash", "clock"}, 1), false},
                          Case{"index past the end", stack({"clock", "trash"}, 7), true},
                          Case{"negative index", stack({"trash", "clock"}, -3), true},
                          Case{"empty stack", stack({}, 0), false}})
        EXPECT_EQ(TrashPanelPresentation::showsTrash(c.stack), c.expected) << c.name;
}

}  // namespace
}  // namespace folderactions_test
