#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/NativePath.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/trash/Trash.h"
#include "VaroMint_Pro/app/AppDelegate.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"
#include "VaroMint_Pro/folders/TrashActions.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"
#include "tests/VaroMint_Pro/app/DockProgramFixture.h"

#include <QDir>
#include <QFile>

#include <chrono>

namespace foldertrash_test {
namespace {

using namespace std::chrono_literals;

class TrashProgramTest : public DockProgramTest {
protected:
    platform::Trash& trash() { return sim.platform().trash(); }
    platform::sim::SimFolderWatcher& watcher() {
        return dynamic_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher());
    }
    // Puts a new file into the trash as another program would, which only the watch sees.
    void trashFromOutside(const QString& name) {
        const QString path = sim.sandbox() + u'/' + name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        const auto moved = trash().moveToTrash(platform::nativePath(path));
        ASSERT_TRUE(moved.has_value());
        watcher().touch(QFile::decodeName(*moved));
    }
};

TEST_F(TrashProgramTest, TheRunningDocksTrashStatusFollowsTheSandboxTrash) {
    ASSERT_TRUE(QDir().mkpath(trash().homeTrash() + QStringLiteral("/files")));
    launch();
    settle();
    ASSERT_NE(delegate->windowsManager(), nullptr);
    varomint::TrashStatusMonitor& monitor = delegate->windowsManager()->trashMonitor();
    varomint::DockContainerView* dock = container(mainKey());
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->services().trashMonitor, &monitor) << "the dock views read the program's one monitor";
    EXPECT_TRUE(monitor.isStarted());
    EXPECT_FALSE(monitor.hasItems());

    trashFromOutside(QStringLiteral("letter.txt"));
    sim.exec().advance(1s);
    EXPECT_TRUE(monitor.hasItems());

    // The dock's own emptying: confirmed, then the recount a second later.
    sim.modal().answer(1000);
    varomint::confirmAndEmptyTrash(sim.platform());
    monitor.scheduleRefresh(1s);
    sim.exec().advance(1s);
    EXPECT_FALSE(monitor.hasItems());
    EXPECT_EQ(trash().itemCount(trash().homeTrash()), 0);
}

}  // namespace
}  // namespace foldertrash_test
