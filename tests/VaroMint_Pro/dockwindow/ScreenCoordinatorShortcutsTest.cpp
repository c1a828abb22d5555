// The dock shortcuts the screen coordinator's keyboard navigation carries out on the desk of the
// previews: the hide-active-window shortcut stashes the frontmost window, which comes back when
// the dock stops.

#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"

#include "Platform/input/Constants.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/dock/window/RetiredDockWindows.h"
#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QWidget>

#include <memory>

namespace {

using namespace previews_test;

constexpr std::uint16_t kK = 40;
constexpr std::uint64_t kControlOptionHeldLeft = 0x40000 | 0x80000 | 0x1 | 0x20;

class ScreenCoordinatorShortcutsTest : public PreviewServiceTest {
protected:
    ScreenCoordinatorShortcutsTest() {
        startSettled();
        platform::ShortcutStore& store = sim.platform().shortcuts();
        varomint::ShortcutNames::registerAll(store);
        store.setShortcut(QString(varomint::ShortcutNames::hideActiveWindow), platform::Shortcut{kK, platform::kCarbonControlKey | platform::kCarbonOptionKey});
        coordinator = std::make_unique<varomint::ScreenCoordinator>(
            sim.platform(), varomint::Defaults::standard(),
            varomint::ScreenCoordinator::Services{
                .previews = svc(),
                .panel = panel,
                .profiles = profiles,
                .retiredWindows = retiredWindows,
                .fileTray = fileTray,
                .folderContents = folderContents, .screenMemory = screenMemory,
                .contentFactory = [](const varomint::DockWindowContext&) {
                    return varomint::DockWindowContent{std::make_unique<QWidget>(), {}};
                }});
        settle();
    }
    ~ScreenCoordinatorShortcutsTest() override {
        coordinator.reset();
        settle();
    }

    varomint::PanelCoordinator panel{screenMemory};
    varomint::DockProfileManager profiles{varomint::Defaults::standard()};
    varomint::FileTrayStorage fileTray{sim.platform()};
    varomint::FileTrayPinnedFolderContentStore folderContents;
    varomint::RetiredDockWindows retiredWindows{sim.platform().executor().main()};
    std::unique_ptr<varomint::ScreenCoordinator> coordinator;
};

TEST_F(ScreenCoordinatorShortcutsTest, HidingTheActiveWindowStashesItUntilTheDockStops) {
    EXPECT_TRUE(coordinator->dockNavController().handleKeyEvent({platform::kCGEventKeyDown, kK, kControlOptionHeldLeft}));
    advance(300ms);
    settle();
    EXPECT_TRUE(sim.desktop().isStashed(kInbox));
    coordinator.reset();
    settle();
    EXPECT_FALSE(sim.desktop().isStashed(kInbox));
}

}  // namespace
