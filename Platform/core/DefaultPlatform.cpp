#include "Platform/core/DefaultPlatform.h"

#include "Platform/app/Constants.h"
#include "Platform/app/LocalSocketSingleInstance.h"
#include "Platform/app/QtApplication.h"
#include "Platform/haptics/Haptics.h"
#include "Platform/sharing/KdeConnectSharing.h"
#include "Platform/loginitem/XdgAutostartLoginItem.h"
#include "Platform/process/Constants.h"
#include "Platform/process/DesktopSettingsTool.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/sim/SimStatusBar.h"
#include "Platform/statusbar/TrayStatusBar.h"
#include "Platform/update/LinuxSoftwareUpdate.h"
#include "Platform/bundle/Constants.h"
#include "Platform/bundle/RealBundles.h"
#include "Platform/compositing/FixedCompositing.h"
#include "Platform/core/DesktopChoice.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/FileUserDefaults.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/files/RealFileSystem.h"
#include "Platform/files/RealLocations.h"
#include "Platform/trash/FreedesktopTrash.h"
#include "Platform/trash/MountedVolumes.h"
#include "Platform/pasteboard/Pasteboard.h"
#include "Platform/plugins/DynamicPluginLibraries.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/http/NetworkHttpClient.h"
#include "Platform/calendar/IcalCalendarStore.h"
#include "Platform/location/GeoClueLocationManager.h"
#include "Platform/audio/PulseAudioSystem.h"
#include "Platform/nowplaying/MprisNowPlaying.h"
#include "Platform/launcher/UnityLauncherBadges.h"
#include "Platform/power/UPowerPowerSources.h"
#include "Platform/scripting/DBusScriptChannel.h"
#include "Platform/session/DesktopSessionManager.h"
#include "Platform/session/LogindLoginSession.h"
#include "Platform/session/NoLoginSession.h"
#include "Platform/session/SessionScripts.h"
#include "Platform/metadata/DesktopEntryMetadataIndex.h"
#include "Platform/sim/SimNowPlaying.h"
#include "Platform/thumbnails/FreedesktopThumbnailer.h"
#include "Platform/overview/BusWindowOverview.h"
#include "Platform/thumbnails/Thumbnailer1Client.h"
#include "Platform/watch/InotifyFolderWatcher.h"
#include "Platform/windows/QtOwnWindows.h"
#include "Platform/locale/QtLocalizer.h"
#include "Platform/log/QtSystemLog.h"
#include "Platform/log/SystemLog.h"
#include "Platform/process/RealProcessInfo.h"
#include "Platform/process/RealProcesses.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimAX.h"
#include "Platform/sim/SimDistributedNotifications.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/sim/SimScreens.h"
#include "Platform/sim/SimShareableContent.h"
#include "Platform/sim/SimSkyLight.h"
#include "Platform/sim/SimWindowServer.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/ui/QtModalUI.h"
#include "Platform/x11/X11OwnWindows.h"
#include "Platform/x11/X11Platform.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>

#include <optional>

namespace platform {

namespace {

constexpr QLatin1StringView kDefaultScenario{"default"};
constexpr QLatin1StringView kBareScenario{"bare"};
// Delayed defaults writes run here, off the GUI thread.
constexpr QLatin1StringView kDefaultsQueueLabel{"platform.defaults"};
// Translations are compiled in as ":/i18n/VaroMintPro_<language>.qm".
constexpr QLatin1StringView kTranslationsFolder{":/i18n"};
constexpr QLatin1StringView kTranslationsPrefix{"VaroMintPro"};

QHash<QString, QString> realEnvironment() {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QHash<QString, QString> out;
    for (const QString& name : env.keys()) out.insert(name, env.value(name));
    return out;
}

// "/usr/bin/open -n <our bundle>" starts a new instance of this program, which replaces us.
void registerRelaunch(Processes& processes, const QString& ownBundlePath) {
    processes.programs().registerProgram(QStringLiteral("/usr/bin/open"), [ownBundlePath](const ProgramCall& call) {
        RunResult result;
        if (call.arguments != QStringList{QStringLiteral("-n"), ownBundlePath}) return result;
        result.launched = QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                                  {QString(kNewInstanceOption)});
        return result;
    });
}

// "/bin/sh" runs the fixed relaunch script only, for our own bundle: after the half second the
// new instance starts as "/usr/bin/open -n" would start it. Anything else exits 126.
void registerRelaunchShell(Processes& processes, const QString& ownBundlePath) {
    processes.programs().registerProgram(QStringLiteral("/bin/sh"), [ownBundlePath](const ProgramCall& call) {
        RunResult result;
        result.launched = true;
        result.exitStatus = 126;
        if (call.arguments != QStringList{QStringLiteral("-c"), QString(kRelaunchScript), QString(kRelaunchShellName),
                                          ownBundlePath})
            return result;
        result.exitStatus = -1;
        result.launched = QProcess::startDetached(
            QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.5 && exec \"$1\" \"$2\""),
                                        QString(kRelaunchShellName), QCoreApplication::applicationFilePath(),
                                        QString(kNewInstanceOption)});
        return result;
    });
}

void logChoice(SystemLog& log, const QString& text) {
    log.log(QStringLiteral("com.varomintpro.platform"), QStringLiteral("desktop"), SystemLog::Type::error, text);
}

// The X11 areas when the choice file and the session allow them; else why an X display was
// not followed (empty when none was tried), whether the choice file asked for X11 and whether
// a real graphical session runs whose desktop cannot be followed.
struct X11Attempt {
    std::optional<x11::X11DesktopAreas> areas;
    QString failure;
    bool chosen = false;
    bool unfollowedSession = false;
};

X11Attempt x11DesktopAreas(Executor& executor, SystemLog& log) {
    auto choice = readDesktopChoice(desktopChoicePath());
    if (!choice) {
        logChoice(log, choice.error() + QStringLiteral("; choosing the desktop automatically"));
        choice = DesktopChoice::automatic;
    }
    if (*choice == DesktopChoice::simulated) return {};
    // A Wayland session without XWayland has a desktop we cannot follow either.
    const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (*choice == DesktopChoice::automatic && qEnvironmentVariableIsEmpty("DISPLAY")) {
        if (!waylandSession) return {};
        return {std::nullopt, QStringLiteral("this Wayland session offers no X display"), false, true};
    }
    auto areas = x11::makeX11DesktopAreas(executor, &log);
    if (!areas)
        return {std::nullopt, areas.error(), *choice == DesktopChoice::x11,
                x11::X11OwnWindows::isAvailable() || waylandSession};
    return {std::move(*areas), {}, *choice == DesktopChoice::x11};
}

// The desktop of a real X server that cannot be followed: the real screens and the program
// itself, no made-up application or window; the log says what is missing.
void loadBareDesktop(sim::Desktop& desktop, const sim::SelfState& self, const QString& failure, SystemLog& log) {
    const auto scenario = sim::Scenario::named(kBareScenario);
    if (!scenario) qFatal("the built-in scenario does not load: %s", qPrintable(scenario.error()));
    if (auto loaded = desktop.load(*scenario, self); !loaded)
        qFatal("the built-in scenario does not load: %s", qPrintable(loaded.error()));
    logChoice(log, failure + QStringLiteral("; the desktop's windows and applications are not shown"));
}

}  // namespace

std::unique_ptr<Platform> makeDefaultPlatform() {
    Platform::Areas areas;
    areas.clock = std::make_unique<RealClock>();
    areas.executor = std::make_unique<RealExecutor>(*areas.clock);

    auto bundles = std::make_unique<RealBundles>();
    const QString bundleIdentifier = bundles->mainBundle().bundleIdentifier().value_or(QString());
    auto processInfo = std::make_unique<RealProcessInfo>();

    // The simulated desktop stands in for the areas that have no real backend yet. It sees the
    // program as it really is, so our own windows and process agree with the real areas.
    auto desktop = std::make_shared<sim::Desktop>(*areas.clock);
    const auto scenario = sim::Scenario::named(kDefaultScenario);
    if (!scenario) qFatal("the built-in scenario does not load: %s", qPrintable(scenario.error()));
    const sim::SelfState self{processInfo->processIdentifier(), bundleIdentifier, realEnvironment(),
                              processInfo->operatingSystemVersionString()};
    if (auto loaded = desktop->load(*scenario, self); !loaded)
        qFatal("the built-in scenario does not load: %s", qPrintable(loaded.error()));
    desktop->setExecutor(areas.executor.get());
    areas.simulator = desktop;

    areas.fileSystem = std::make_unique<RealFileSystem>();
    areas.folderWatcher = std::make_unique<InotifyFolderWatcher>(areas.executor->main());
    auto locations = std::make_unique<RealLocations>();
    areas.systemLog = std::make_unique<QtSystemLog>();
    areas.defaults = std::make_unique<FileUserDefaults>(locations->preferences(), bundleIdentifier, *areas.fileSystem,
                                                        areas.executor->serial(kDefaultsQueueLabel, QoS::utility),
                                                        areas.systemLog.get());
    areas.volumes = std::make_unique<MountedVolumes>();
    areas.trash = std::make_unique<FreedesktopTrash>(
        *areas.volumes, FreedesktopTrash::Inputs{locations->trash(), ::getuid(), [&clock = *areas.clock] { return clock.now(); }, locations->home()});
    areas.locations = std::move(locations);
    areas.bundles = std::move(bundles);
    areas.localizer = QtLocalizer::load(QLocale::system().uiLanguages(), kTranslationsFolder, kTranslationsPrefix);
    areas.processInfo = std::move(processInfo);
    areas.processes = std::make_unique<RealProcesses>();
    registerRelaunch(*areas.processes, areas.bundles->mainBundle().bundlePath());
    registerRelaunchShell(*areas.processes, areas.bundles->mainBundle().bundlePath());
    registerDesktopSettingsTool(*areas.processes);
    // The script tool carries out System Events' lock, restart and shut down, and runs nothing
    // else: restart and shut down through the desktop's session manager where one runs, so that
    // applications save their work, else through logind, which also locks.
    std::unique_ptr<LoginSession> machine;
    if (const QString bus = LogindLoginSession::systemBusConnectionName(); !bus.isEmpty())
        machine = std::make_unique<LogindLoginSession>(bus);
    else
        machine = std::make_unique<NoLoginSession>();
    const QDBusConnection sessionBus = QDBusConnection::sessionBus();
    areas.loginSession = std::make_unique<DesktopSessionManager>(sessionBus.isConnected() ? sessionBus.name() : QString(),
                                                                 std::move(machine));
    registerScriptTool(*areas.processes, *areas.loginSession);
    // Scripts reach the program on the session bus, which admits only the user's own processes.
    areas.scriptChannel = std::make_unique<DBusScriptChannel>();
    // The system appearance follows the desktop portal's colour scheme on the session bus.
    areas.application = std::make_unique<QtApplication>(sessionBus.isConnected() ? sessionBus.name() : QString());
    areas.modalUI = std::make_unique<QtModalUI>();
    areas.shortcuts = std::make_unique<ShortcutStore>(areas.defaults->standard());
    // The channel lives in the private runtime folder; without one the program runs unguarded.
    areas.singleInstance = std::make_unique<LocalSocketSingleInstance>(areas.locations->temporary().value_or(QString()),
                                                                      areas.executor->main());
    areas.haptics = std::make_unique<NoHaptics>();
    // Nearby devices are reached through KDE Connect (or GSConnect) when its daemon runs.
    areas.sharing = std::make_unique<KdeConnectSharing>();
    areas.loginItem = std::make_unique<XdgAutostartLoginItem>(
        XdgAutostartLoginItem::userAutostartFolder(),
        XdgAutostartLoginItem::Entry{
            bundleIdentifier,
            areas.bundles->mainBundle().objectForInfoDictionaryKey(kCFBundleDisplayNameKey).toString().value_or(
                bundleIdentifier),
            QCoreApplication::applicationFilePath()});
#ifdef VAROMINT_PACKAGE_BUILD
    areas.softwareUpdate = std::make_unique<LinuxSoftwareUpdate>(LinuxSoftwareUpdate::BuildKind::package);
#else
    areas.softwareUpdate = std::make_unique<LinuxSoftwareUpdate>(LinuxSoftwareUpdate::BuildKind::source);
#endif

    // The user's X11 desktop when there is one (or the choice file asks for it), else the
    // simulator, on real time; simulated latencies answer at once rather than block the caller.
    // On a real X server whose desktop cannot be followed, nothing made up is shown.
    bool showsSimulatedData = false;
    if (X11Attempt x11 = x11DesktopAreas(*areas.executor, *areas.systemLog); x11.areas) {
        x11.areas->moveInto(areas);
        areas.simulator.reset();
    } else if (x11.unfollowedSession) {
        loadBareDesktop(*desktop, self, x11.failure, *areas.systemLog);
        sim::makeDesktopAreas(areas.simulator, *areas.executor, {}, sim::SimPointer::realPointer).moveInto(areas);
        // The installed applications are found, drawn and started though no window is followed.
        if (auto workspace = x11::makeUnmanagedX11Workspace(areas.systemLog.get())) areas.workspace = std::move(*workspace);
    } else {
        if (x11.chosen) logChoice(*areas.systemLog, x11.failure + QStringLiteral("; showing the simulated desktop"));
        showsSimulatedData = true;
        sim::makeDesktopAreas(areas.simulator, *areas.executor, {}, sim::SimPointer::realPointer).moveInto(areas);
    }
    // A desktop without a tray keeps the item on the simulated desktop, when that is shown. On a
    // real X11 desktop a tray started later announces itself, and the item moves into it then.
    if (TrayStatusBar::isAvailable() || !showsSimulatedData) areas.statusBar = std::make_unique<TrayStatusBar>();
    else areas.statusBar = std::make_unique<sim::SimStatusBar>(areas.simulator->journal());
    // Our own windows are real, and so is the pointer on either desktop. Shown
    // on an X server, they are stacked there, and translucent only while the desktop's screen
    // has a compositing manager; an X server we know nothing of gets opaque windows, which are
    // readable either way. Other window systems compose.
    if (x11::X11OwnWindows::isAvailable()) {
        areas.ownWindows = std::make_unique<x11::X11OwnWindows>(*areas.screens, *areas.clock);
        if (!areas.compositing) areas.compositing = std::make_unique<FixedCompositing>(false);
    } else {
        areas.ownWindows = std::make_unique<QtOwnWindows>(*areas.screens, *areas.clock);
        areas.compositing = std::make_unique<FixedCompositing>(true);
    }
    if (!areas.pasteboard) areas.pasteboard = std::make_unique<Pasteboard>();
    areas.symbols = std::make_unique<Symbols>();
    areas.httpClient = std::make_unique<NetworkHttpClient>();
    // The desktop's media players when there is a session bus, else the simulated desktop's
    // player when that is shown; with neither nothing plays.
    if (const QString bus = MprisNowPlaying::sessionBusConnectionName(); !bus.isEmpty())
        areas.nowPlaying = std::make_unique<MprisNowPlaying>(
            MprisNowPlaying::Inputs{bus, *areas.clock, *areas.executor, *areas.httpClient});
    else if (showsSimulatedData)
        areas.nowPlaying = std::make_unique<sim::SimNowPlaying>(areas.simulator->journal(), *areas.executor,
                                                                sim::SimNowPlaying::reportOf(*scenario));
    // The desktop's badges are the counts applications send to its launcher on the session bus;
    // the simulated desktop has its Dock's.
    if (sessionBus.isConnected() && !showsSimulatedData)
        areas.launcherBadges = std::make_unique<UnityLauncherBadges>(sessionBus.name());
    // The user's calendars are files whichever desktop shows the program.
    areas.calendarStore = std::make_unique<IcalCalendarStore>(
        IcalCalendarStore::Options{.evolutionFolder = IcalCalendarStore::defaultEvolutionFolder(), .sources = {}},
        *areas.folderWatcher, *areas.systemLog);
    // GeoClue when the system bus offers it; without it location services are off.
    if (const QString bus = GeoClueLocationManager::systemBusConnectionName(); !bus.isEmpty())
        areas.locationManager = std::make_unique<GeoClueLocationManager>(GeoClueLocationManager::Inputs{
            .busConnectionName = bus,
            .clock = *areas.clock,
            .desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts)});
    // UPower's battery when the system bus offers it; without it there are no power sources.
    if (const QString bus = UPowerPowerSources::systemBusConnectionName(); !bus.isEmpty())
        areas.powerSources = std::make_unique<UPowerPowerSources>(UPowerPowerSources::Inputs{bus, *areas.executor});
    // The pulse server's devices, followed as the server goes and comes; without one there are none.
    areas.audioSystem = PulseAudioSystem::connect(QCoreApplication::applicationName());
    // The installed applications are desktop entries whichever desktop shows the program.
    areas.metadataIndex =
        std::make_unique<DesktopEntryMetadataIndex>(DesktopEntryMetadataIndex::Options{}, *areas.folderWatcher);
    areas.pluginLibraries = std::make_unique<DynamicPluginLibraries>();
    // Files no image reader knows go to the desktop's thumbnailer service where it runs.
    std::unique_ptr<Thumbnailer1Client> thumbnailerService;
    if (sessionBus.isConnected() && Thumbnailer1Client::isOffered(sessionBus.name()))
        thumbnailerService = std::make_unique<Thumbnailer1Client>(sessionBus.name());
    // The window manager's overview, asked on the session bus at each use.
    if (sessionBus.isConnected()) areas.windowOverview = std::make_unique<BusWindowOverview>(sessionBus.name());
    areas.thumbnailer = std::make_unique<FreedesktopThumbnailer>(
        *areas.executor, FreedesktopThumbnailer::defaultThumbnailsFolder(), std::move(thumbnailerService));
    return std::make_unique<Platform>(std::move(areas));
}

}  // namespace platform
