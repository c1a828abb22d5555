#include "Platform/core/Platform.h"

#include "Platform/app/SingleInstance.h"
#include "Platform/haptics/Haptics.h"
#include "Platform/http/HttpClient.h"
#include "Platform/calendar/NoCalendarStore.h"
#include "Platform/launcher/LauncherBadges.h"
#include "Platform/location/NoLocationManager.h"
#include "Platform/nowplaying/SilentNowPlaying.h"
#include "Platform/power/NoPowerSources.h"
#include "Platform/scripting/ScriptChannel.h"
#include "Platform/session/NoLoginSession.h"
#include "Platform/audio/NoAudioSystem.h"
#include "Platform/metadata/NoMetadataIndex.h"
#include "Platform/overview/WindowOverview.h"
#include "Platform/sharing/Sharing.h"
#include "Platform/loginitem/LoginItem.h"
#include "Platform/statusbar/StatusBar.h"
#include "Platform/update/SoftwareUpdate.h"

#include "Platform/ax/AX.h"
#include "Platform/capture/ShareableContent.h"
#include "Platform/compositing/Compositing.h"
#include "Platform/input/Input.h"
#include "Platform/pasteboard/Pasteboard.h"
#include "Platform/thumbnails/Thumbnailer.h"
#include "Platform/plugins/PluginLibraries.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/watch/FolderWatcher.h"
#include "Platform/windows/MinimizedWindows.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/notifications/DistributedNotifications.h"
#include "Platform/screens/Screens.h"
#include "Platform/skylight/SkyLight.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Workspace.h"

#include "Platform/app/Application.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/locale/Localizer.h"
#include "Platform/log/SystemLog.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/process/Processes.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/Desktop.h"
#include "Platform/trash/Trash.h"
#include "Platform/trash/Volumes.h"
#include "Platform/ui/ModalUI.h"

#include <QtGlobal>

#include <atomic>
#include <utility>

namespace platform {

namespace {
std::atomic<Platform*> g_current{nullptr};
std::atomic<std::uint64_t> g_nextId{1};
}

Platform::Areas::Areas() = default;
Platform::Areas::Areas(Areas&&) noexcept = default;
Platform::Areas& Platform::Areas::operator=(Areas&&) noexcept = default;
Platform::Areas::~Areas() = default;

Platform::Platform(Areas areas)
    : areas_(std::move(areas)), id_(g_nextId.fetch_add(1, std::memory_order_relaxed)) {
    Q_ASSERT(areas_.clock && areas_.executor);
    if (!areas_.nowPlaying) areas_.nowPlaying = std::make_unique<SilentNowPlaying>();
    if (!areas_.calendarStore) areas_.calendarStore = std::make_unique<NoCalendarStore>();
    if (!areas_.locationManager) areas_.locationManager = std::make_unique<NoLocationManager>();
    if (!areas_.powerSources) areas_.powerSources = std::make_unique<NoPowerSources>();
    if (!areas_.audioSystem) areas_.audioSystem = std::make_unique<NoAudioSystem>();
    if (!areas_.loginSession) areas_.loginSession = std::make_unique<NoLoginSession>();
    if (!areas_.metadataIndex) areas_.metadataIndex = std::make_unique<NoMetadataIndex>();
    if (!areas_.minimizedWindows) areas_.minimizedWindows = std::make_unique<NoMinimizedWindows>();
    if (!areas_.scriptChannel) areas_.scriptChannel = std::make_unique<NoScriptChannel>();
    if (!areas_.launcherBadges) areas_.launcherBadges = std::make_unique<NoLauncherBadges>();
    if (!areas_.windowOverview) areas_.windowOverview = std::make_unique<NoWindowOverview>();
}

Platform::~Platform() {
    // Stop the executor first, so no queued work sees an area being destroyed.
    if (areas_.executor) areas_.executor->shutdown();
    areas_.metadataIndex.reset();
    areas_.powerSources.reset();
    areas_.audioSystem.reset();
    areas_.locationManager.reset();
    areas_.calendarStore.reset();
    areas_.nowPlaying.reset();
    areas_.httpClient.reset();
    areas_.pluginLibraries.reset();
    areas_.softwareUpdate.reset();
    areas_.loginItem.reset();
    areas_.sharing.reset();
    areas_.haptics.reset();
    areas_.statusBar.reset();
    areas_.singleInstance.reset();
    areas_.symbols.reset();
    areas_.pasteboard.reset();
    areas_.input.reset();
    areas_.compositing.reset();
    areas_.ownWindows.reset();
    areas_.shortcuts.reset();
    areas_.modalUI.reset();
    areas_.application.reset();
    areas_.processes.reset();
    areas_.processInfo.reset();
    areas_.localizer.reset();
    areas_.defaults.reset();
    areas_.systemLog.reset();  // after the defaults, whose last write may report a failure there
    areas_.bundles.reset();
    areas_.locations.reset();
    areas_.fileSystem.reset();
    areas_.simulator.reset();
    // The executor and the clock are declared first and so go last: the areas left to the
    // implicit teardown keep references to both, and their own threads may still post (a
    // shut-down executor drops that work) until those areas are gone.
}

Platform& Platform::current() {
    Platform* p = g_current.load(std::memory_order_acquire);
    if (!p) qFatal("platform::Platform::current() called before a platform was installed");
    return *p;
}

bool Platform::isInstalled() { return g_current.load(std::memory_order_acquire) != nullptr; }

std::unique_ptr<Platform> Platform::install(std::unique_ptr<Platform> next) {
    // The installed platform is owned here; `current()` hands out a reference to it.
    static std::unique_ptr<Platform> owned;
    auto previous = std::move(owned);
    owned = std::move(next);
    g_current.store(owned.get(), std::memory_order_release);
    return previous;
}

}  // namespace platform
