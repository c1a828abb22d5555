#include "DockWindowTestSupport.h"

#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/dock/window/DockContainerServices.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/window/presence/DockIntellihideMonitor.h"
#include "VaroMint_Pro/dock/window/presence/DockPresenceMonitor.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include <QPointer>
#include <QRegion>

using namespace dockwindowtest;
using namespace varomint;

namespace {

// The coordinator hosting the real dock container, as the application builds it.
class DockContainerHostingTest : public CoordinatorDesk {
public:
    DockContainerHostingTest() {
        makeContent = [this](const DockWindowContext& context) {
            DockContainerServices services{.screen = context.screen,
                                           .screenIdentifier = context.screenIdentifier,
                                           .displayKey = context.displayKey,
                                           .expansionController = context.expansionController.get(),
                                           .fileTrayState = context.fileTrayState.get(),
                                           .varoMintService = &previews,
                                           .dockNavController = &nav,
                                           .panelCoordinator = &panel,
                                           .profiles = &profiles};
            auto view = std::make_unique<DockContainerView>(std::move(services), DockSettings::current());
            containers[context.displayID] = view.get();
            return DockWindowContent{std::move(view), {}};
        };
        start();
    }

    KeyboardInputRouter router{sim.platform()};
    DockNavController nav{&router};
    std::map<quint32, DockContainerView*> containers;
};

TEST_F(DockContainerHostingTest, EachDisplaysContainerDrivesItsWindowsPointerView) {
    ASSERT_EQ(coordinator->displayIDs(), (QList<quint32>{1, 2}));
    const platform::OwnWindows& own = sim.platform().ownWindows();
    for (quint32 id : {1u, 2u}) {
        SCOPED_TRACE(id);
        DockWindow* window = coordinator->window(id);
        WindowMouseTracker& tracker = window->mouseTracker();
        ASSERT_TRUE(containers.contains(id));
        EXPECT_EQ(containers[id]->hostWindow(), window);
        EXPECT_EQ(tracker.coordinator(), &containers[id]->magnificationCoordinator());
        EXPECT_EQ(containers[id]->services().expansionController, coordinator->expansionController(id));
        // The window takes the pointer only over the dock.
        ASSERT_FALSE(tracker.hitRect().isEmpty());
        EXPECT_TRUE(tracker.restrictsHitTestToRect);
        EXPECT_EQ(own.inputRegion(window), QRegion(tracker.inputRegion()));
        EXPECT_EQ(tracker.geometry(), QRect(QPoint(0, 0), window->frame().size().toSize()));
    }
}

}  // namespace

// The application's own containers: the coordinator makes the shared services and hands them to
// each display's container.
TEST_F(CoordinatorDesk, ItsOwnContainersShareItsServicesWhichOutliveTheClosedWindows) {
    coordinator = std::make_unique<ScreenCoordinator>(
        sim.platform(), Defaults::standard(), ScreenCoordinator::Services{.previews = previews, .panel = panel, .profiles = profiles, .retiredWindows = retiredWindows, .fileTray = fileTray, .folderContents = folderContents, .screenMemory = screenMemory});
    settle();
    ASSERT_EQ(coordinator->displayIDs(), (QList<quint32>{1, 2}));
    QPointer<DockIntellihideMonitor> intellihide(&coordinator->intellihideMonitor());
    QPointer<DockPresenceMonitor> presence(&coordinator->presenceMonitor());
    for (quint32 id : {1u, 2u}) {
        SCOPED_TRACE(id);
        auto* container = coordinator->window(id)->mouseTracker().findChild<DockContainerView*>();
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->services().intellihideMonitor, intellihide.data());
        EXPECT_EQ(container->services().presenceMonitor, presence.data());
        EXPECT_EQ(container->services().dockNavController, &coordinator->dockNavController());
    }
    EXPECT_TRUE(coordinator->trashMonitor().isStarted());

    // Stopped: its windows go a turn later, and their containers still reach the monitors.
    coordinator.reset();
    EXPECT_FALSE(intellihide.isNull());
    EXPECT_FALSE(presence.isNull());
    settle();
    EXPECT_TRUE(intellihide.isNull());
    EXPECT_TRUE(presence.isNull());
}
