#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class AX;
class Application;
class Bundles;
class CalendarStore;
class Clock;
class Compositing;
class DistributedNotifications;
class AudioSystem;
class Executor;
class FileSystem;
class FolderWatcher;
class Haptics;
class HttpClient;
class Input;
class LauncherBadges;
class Localizer;
class LocationManager;
class LoginItem;
class NowPlaying;
class Locations;
class MinimizedWindows;
class ModalUI;
class OwnWindows;
class Pasteboard;
class PluginLibraries;
class PowerSources;
class LoginSession;
class ScriptChannel;
class MetadataIndex;
class ProcessInfo;
class Processes;
class Screens;
class ShareableContent;
class Sharing;
class ShortcutStore;
class SingleInstance;
class SoftwareUpdate;
class StatusBar;
class SkyLight;
class Symbols;
class SystemLog;
class Thumbnailer;
class Trash;
class UserDefaults;
class Volumes;
class WindowServer;
class WindowOverview;
class Workspace;
namespace sim {
class Desktop;
}

// The process's backends, one per area. Built once at start-up (or by a test) and reached
// through current(). It owns its areas: the clock and executor first, then the rest.
class Platform {
public:
    // Filled in this order by a factory; destroyed in reverse after the executor has stopped.
    struct Areas {
        std::unique_ptr<Clock> clock;
        std::unique_ptr<Executor> executor;
        std::shared_ptr<sim::Desktop> simulator;  // set when the simulated desktop backs areas
        std::unique_ptr<FileSystem> fileSystem;
        std::unique_ptr<FolderWatcher> folderWatcher;  // after the files it watches
        std::unique_ptr<Locations> locations;
        std::unique_ptr<Volumes> volumes;
        std::unique_ptr<Trash> trash;  // over the volumes and the locations' trash
        std::unique_ptr<Bundles> bundles;
        std::unique_ptr<UserDefaults> defaults;
        std::unique_ptr<Localizer> localizer;
        std::unique_ptr<ProcessInfo> processInfo;
        std::unique_ptr<Processes> processes;
        std::unique_ptr<SystemLog> systemLog;
        std::unique_ptr<Application> application;
        std::unique_ptr<ModalUI> modalUI;
        std::unique_ptr<ShortcutStore> shortcuts;  // over the standard defaults domain
        std::unique_ptr<Screens> screens;
        std::unique_ptr<Workspace> workspace;
        std::unique_ptr<AX> ax;
        std::unique_ptr<WindowServer> windowServer;
        // none installed: no window is listed as minimized
        std::unique_ptr<MinimizedWindows> minimizedWindows;
        std::unique_ptr<SkyLight> skyLight;
        std::unique_ptr<ShareableContent> shareableContent;
        std::unique_ptr<Thumbnailer> thumbnailer;
        std::unique_ptr<DistributedNotifications> distributedNotifications;
        std::unique_ptr<SingleInstance> singleInstance;
        std::unique_ptr<StatusBar> statusBar;
        std::unique_ptr<Haptics> haptics;
        std::unique_ptr<Sharing> sharing;
        std::unique_ptr<LoginItem> loginItem;
        std::unique_ptr<SoftwareUpdate> softwareUpdate;
        std::unique_ptr<Input> input;  // keyboard and pointer, after the screens
        // Our own windows and how they show, pasteboards, and the symbol set; built after the
        // screens.
        std::unique_ptr<OwnWindows> ownWindows;
        std::unique_ptr<Compositing> compositing;
        std::unique_ptr<Pasteboard> pasteboard;
        std::unique_ptr<Symbols> symbols;
        std::unique_ptr<HttpClient> httpClient;  // the shared URL loader
        std::unique_ptr<PluginLibraries> pluginLibraries;
        std::unique_ptr<NowPlaying> nowPlaying;  // none installed: nothing ever plays
        std::unique_ptr<CalendarStore> calendarStore;  // none installed: no calendars
        std::unique_ptr<LocationManager> locationManager;  // none installed: services off
        std::unique_ptr<PowerSources> powerSources;  // none installed: no power sources
        std::unique_ptr<AudioSystem> audioSystem;  // none installed: no audio devices
        std::unique_ptr<LoginSession> loginSession;  // none installed: nothing is locked or restarted
        std::unique_ptr<MetadataIndex> metadataIndex;  // none installed: no index, nothing found
        std::unique_ptr<ScriptChannel> scriptChannel;  // none installed: no script reaches the program
        std::unique_ptr<LauncherBadges> launcherBadges;  // none installed: no application shows a count
        std::unique_ptr<WindowOverview> windowOverview;  // none installed: the desktop has no overview
        Areas();
        Areas(Areas&&) noexcept;
        Areas& operator=(Areas&&) noexcept;
        ~Areas();
    };

    explicit Platform(Areas areas);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Aborts when nothing was installed.
    static Platform& current();
    static bool isInstalled();
    // Makes `next` current and returns the previous platform (may be null).
    static std::unique_ptr<Platform> install(std::unique_ptr<Platform> next);

    Clock& clock() { return *areas_.clock; }
    Executor& executor() { return *areas_.executor; }
    FileSystem& fileSystem() { return *areas_.fileSystem; }
    FolderWatcher& folderWatcher() { return *areas_.folderWatcher; }
    Locations& locations() { return *areas_.locations; }
    Volumes& volumes() { return *areas_.volumes; }
    Trash& trash() { return *areas_.trash; }
    Bundles& bundles() { return *areas_.bundles; }
    UserDefaults& defaults() { return *areas_.defaults; }
    Localizer& localizer() { return *areas_.localizer; }
    ProcessInfo& processInfo() { return *areas_.processInfo; }
    Processes& processes() { return *areas_.processes; }
    SystemLog& systemLog() { return *areas_.systemLog; }
    Application& application() { return *areas_.application; }
    ModalUI& modalUI() { return *areas_.modalUI; }
    ShortcutStore& shortcuts() { return *areas_.shortcuts; }
    Screens& screens() { return *areas_.screens; }
    Workspace& workspace() { return *areas_.workspace; }
    AX& ax() { return *areas_.ax; }
    WindowServer& windowServer() { return *areas_.windowServer; }
    MinimizedWindows& minimizedWindows() { return *areas_.minimizedWindows; }
    SkyLight& skyLight() { return *areas_.skyLight; }
    ShareableContent& shareableContent() { return *areas_.shareableContent; }
    Thumbnailer& thumbnailer() { return *areas_.thumbnailer; }
    DistributedNotifications& distributedNotifications() { return *areas_.distributedNotifications; }
    SingleInstance& singleInstance() { return *areas_.singleInstance; }
    StatusBar& statusBar() { return *areas_.statusBar; }
    Haptics& haptics() { return *areas_.haptics; }
    Sharing& sharing() { return *areas_.sharing; }
    LoginItem& loginItem() { return *areas_.loginItem; }
    SoftwareUpdate& softwareUpdate() { return *areas_.softwareUpdate; }
    OwnWindows& ownWindows() { return *areas_.ownWindows; }
    Compositing& compositing() { return *areas_.compositing; }
    Input& input() { return *areas_.input; }
    Pasteboard& pasteboard() { return *areas_.pasteboard; }
    Symbols& symbols() { return *areas_.symbols; }
    HttpClient& httpClient() { return *areas_.httpClient; }
    PluginLibraries& pluginLibraries() { return *areas_.pluginLibraries; }
    NowPlaying& nowPlaying() { return *areas_.nowPlaying; }
    CalendarStore& calendarStore() { return *areas_.calendarStore; }
    LocationManager& locationManager() { return *areas_.locationManager; }
    PowerSources& powerSources() { return *areas_.powerSources; }
    LoginSession& loginSession() { return *areas_.loginSession; }
    AudioSystem& audioSystem() { return *areas_.audioSystem; }
    MetadataIndex& metadataIndex() { return *areas_.metadataIndex; }
    ScriptChannel& scriptChannel() { return *areas_.scriptChannel; }
    LauncherBadges& launcherBadges() { return *areas_.launcherBadges; }
    WindowOverview& windowOverview() { return *areas_.windowOverview; }
    // Null unless the simulated desktop backs this platform.
    sim::Desktop* simulator() { return areas_.simulator.get(); }
    // Unique among all platforms of the process, unlike the address, which a later one may reuse.
    std::uint64_t id() const { return id_; }

private:
    Areas areas_;
    const std::uint64_t id_;
};

}  // namespace platform
