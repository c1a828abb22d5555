#pragma once

#include "Platform/core/Platform.h"

#include "Platform/core/Types.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <memory>

namespace platform {
class Executor;
class Processes;
class VirtualClock;
class VirtualExecutor;
}  // namespace platform

namespace platform::sim {

class Desktop;
class SimAX;
class SimApplication;
class SimBundles;
class SimCompositing;
class SimDistributedNotifications;
class SimKeyboard;
class SimInput;
class SimLocalizer;
class SimModalUI;
class SimNowPlaying;
class SimPowerSources;
class SimLoginSession;
class SimAudioSystem;
class SimMetadataIndex;
class SimLauncherBadges;
class SimLocationManager;
class SimCalendarStore;
class SimProcessInfo;
class SimProcesses;
class SimHaptics;
class SimSharing;
class SimLoginItem;
class SimFolderWatcher;
class SimScreens;
class SimShareableContent;
class SimThumbnailer;
class SimWindowOverview;
class SimPluginLibraries;
class SimSingleInstance;
class SimSoftwareUpdate;
class SimStatusBar;
class SimSkyLight;
class SimSystemLog;
class SimVolumes;
class SimMinimizedWindows;
class SimWindowServer;
class SimWorkspace;
struct Scenario;

// A platform backed entirely by the simulated desktop, and typed views of the parts it owns
// (valid while `platform` lives).
struct SimPlatform {
    struct Options {
        QString scenario = QStringLiteral("default");  // a built-in scenario's name
        // Virtual clocks and executor, driven by the test; else the real ones.
        bool virtualTime = true;
        // Where the simulated folders live; empty: a new temporary folder, removed with the platform.
        QString sandboxRoot;
        // The program's settings kept as property-list files in the simulated preferences folder,
        // as on the desktop, so that a platform made later on the same sandbox reads them; else
        // in memory, for this platform's life.
        bool settingsOnDisk = false;
        // The name of a connected QDBusConnection whose media players stand in for the simulated
        // one; empty: the simulated player.
        QString nowPlayingBus;
        // Calendar files and folders of them read as the user's calendars, watched through the
        // simulated folder watcher; none: the scenario's calendar.
        QStringList calendarSources;
        // The name of a connected QDBusConnection whose GeoClue stands in for the simulated
        // location service (a bus without GeoClue: no location service); empty: the simulated one.
        QString locationBus;
        // The name of a connected QDBusConnection whose UPower stands in for the simulated power
        // sources; empty: the simulated ones.
        QString powerBus;
        // A PulseAudio server address whose devices stand in for the simulated audio; empty:
        // the simulated devices.
        QString pulseServer;
        // The name of a connected QDBusConnection whose logind takes the session's lock, restart
        // and power off; empty: the simulated session.
        QString loginBus;
        // The name of a connected QDBusConnection whose desktop session manager is asked first
        // to restart and power off; empty: none is asked.
        QString sessionManagerBus;
        // The name of a connected QDBusConnection on which scripts reach the program; empty: no
        // script channel.
        QString scriptBus;
    };

    std::unique_ptr<Platform> platform;
    Desktop* desktop = nullptr;
    VirtualClock* virtualClock = nullptr;        // null with real time
    VirtualExecutor* virtualExecutor = nullptr;  // null with real time
    SimApplication* application = nullptr;
    SimBundles* bundles = nullptr;
    SimLocalizer* localizer = nullptr;
    SimVolumes* volumes = nullptr;
    SimModalUI* modalUI = nullptr;
    SimProcessInfo* processInfo = nullptr;
    SimProcesses* processes = nullptr;
    SimSystemLog* systemLog = nullptr;
    SimScreens* screens = nullptr;
    SimWorkspace* workspace = nullptr;
    SimAX* ax = nullptr;
    SimWindowServer* windowServer = nullptr;
    SimSkyLight* skyLight = nullptr;
    SimShareableContent* shareableContent = nullptr;
    SimThumbnailer* thumbnailer = nullptr;
    SimWindowOverview* windowOverview = nullptr;
    SimPluginLibraries* pluginLibraries = nullptr;
    SimDistributedNotifications* distributedNotifications = nullptr;
    SimSingleInstance* singleInstance = nullptr;
    SimStatusBar* statusBar = nullptr;
    SimHaptics* haptics = nullptr;
    SimSharing* sharing = nullptr;
    SimLoginItem* loginItem = nullptr;
    SimFolderWatcher* folderWatcher = nullptr;
    SimSoftwareUpdate* softwareUpdate = nullptr;
    SimInput* input = nullptr;
    SimCompositing* compositing = nullptr;
    SimKeyboard* keyboard = nullptr;  // the input's keyboard half
    SimNowPlaying* nowPlaying = nullptr;  // null when a bus's players stand in for it
    SimCalendarStore* calendarStore = nullptr;  // null when calendar files stand in for it
    SimLocationManager* locationManager = nullptr;  // null when a bus's GeoClue stands in for it
    SimPowerSources* powerSources = nullptr;  // null when a bus's UPower stands in for it
    SimAudioSystem* audioSystem = nullptr;  // null when a pulse server stands in for it
    SimLoginSession* loginSession = nullptr;  // null when a bus's logind stands in for it
    SimMetadataIndex* metadataIndex = nullptr;
    SimLauncherBadges* launcherBadges = nullptr;
    QString sandbox;
};

// The areas that show the simulated desktop's windows, applications and displays.
struct SimDesktopAreas {
    std::unique_ptr<SimScreens> screens;
    std::unique_ptr<SimWorkspace> workspace;
    std::unique_ptr<SimAX> ax;
    std::unique_ptr<SimWindowServer> windowServer;
    std::unique_ptr<SimMinimizedWindows> minimizedWindows;
    std::unique_ptr<SimSkyLight> skyLight;
    std::unique_ptr<SimShareableContent> shareableContent;
    std::unique_ptr<SimDistributedNotifications> distributedNotifications;
    std::unique_ptr<SimInput> input;
    SimDesktopAreas();
    SimDesktopAreas(SimDesktopAreas&&) noexcept;
    ~SimDesktopAreas();

    // Hands every area to the platform's areas; this holds none afterwards.
    void moveInto(Platform::Areas& areas);
};

// The pointer the input answers with: the test's virtual one, or the real one (the program shown
// on the simulated desktop).
enum class SimPointer { virtualPointer, realPointer };

// Builds them over `desktop`; `passTime` moves the clock inside calls that take time.
SimDesktopAreas makeDesktopAreas(const std::shared_ptr<Desktop>& desktop, Executor& executor, Cb<Duration> passTime,
                                 SimPointer pointer = SimPointer::virtualPointer);

// The programs the simulated desktop runs for the shell: "/usr/bin/open" and
// "/usr/bin/osascript" start (and are journalled by the processes area); neither has effects yet.
// The platform then gives the script tool its login session.
void registerShellPrograms(Processes& processes);

// The pid the program has on the simulated desktop when the scenario gives none.
inline constexpr qint64 kSimulatedSelfPid = 777;

// Fails with the scenario's fault when it cannot be loaded. Builds on the calling thread,
// which drives virtual time.
[[nodiscard]] std::expected<SimPlatform, QString> makeSimPlatform(SimPlatform::Options options = {});
[[nodiscard]] std::expected<SimPlatform, QString> makeSimPlatform(const Scenario& scenario, SimPlatform::Options options = {});

}  // namespace platform::sim
