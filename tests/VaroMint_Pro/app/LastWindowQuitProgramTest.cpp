#include "DockProgramFixture.h"

#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/sim/WindowState.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr qint64 kFiles = 770;
constexpr quint32 kFilesWindow = 7701;
constexpr qint64 kSafari = 523;
constexpr QLatin1StringView kFilesId{"org.gnome.Nautilus"};

// The program with "Quit After Last Window Closes" on for every application, on a Linux desktop
// whose file manager runs with one window.
class LastWindowQuitProgramTest : public DockProgramTest {
protected:
    LastWindowQuitProgramTest() {
        auto& workspace = dynamic_cast<platform::sim::SimWorkspace&>(sim.platform().workspace());
        workspace.setInstalledApplication(QString(kFilesId), QStringLiteral("/usr/share/applications/org.gnome.Nautilus.desktop"));
        workspace.setFileManager(QString(kFilesId));
        set(varomint::SettingsKeys::quitAppWhenLastWindowClosed(), true);
    }

    void start() {
        launch();
        sim.exec().advance(2s);
        settle();
        platform::sim::ApplicationState files;
        files.pid = kFiles;
        files.bundleIdentifier = QString(kFilesId);
        files.name = QStringLiteral("Files");
        platform::sim::WindowState window;
        window.id = kFilesWindow;
        window.title = QStringLiteral("Home");
        window.frame = QRectF(200, 150, 700, 450);
        files.windows = {window};
        ASSERT_TRUE(sim.desktop().launchApplication(files));
        sim.exec().advance(2s);
        settle();
    }
    bool runs(qint64 pid) { return sim.desktop().application(pid).has_value(); }
    void closeAll(qint64 pid) {
        const std::optional<platform::sim::ApplicationState> app = sim.desktop().application(pid);
        ASSERT_TRUE(app);
        for (const platform::sim::WindowState& window : app->windows) ASSERT_TRUE(sim.desktop().closeWindow(window.id));
        for (int step = 0; step < 100; ++step) {
            sim.exec().advance(100ms);
            settle();
        }
    }
};

TEST_F(LastWindowQuitProgramTest, TheDesktopsFileManagerIsSparedAndOtherApplicationsQuit) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(runs(kFiles));
    closeAll(kFiles);
    EXPECT_TRUE(runs(kFiles)) << "the file manager keeps running without a window";
    closeAll(kSafari);
    EXPECT_FALSE(runs(kSafari)) << "an application whose last window closed quits";
}

}  // namespace
