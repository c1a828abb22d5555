#include "Platform/sim/SimPlatform.h"
#include "Platform/sim/SimLauncherBadges.h"

#include "Platform/bundle/Constants.h"
#include "Platform/bundle/RealBundles.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/FileUserDefaults.h"
#include "Platform/defaults/InMemoryUserDefaults.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/RealFileSystem.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/FaultyFileSystem.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimAX.h"
#include "Platform/sim/SimApplication.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimDistributedNotifications.h"
#include "Platform/input/QtPointer.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimInput.h"
#include "Platform/pasteboard/Pasteboard.h"
#include "Platform/sim/SimThumbnailer.h"
#include "Platform/sim/SimWindowOverview.h"
#include "Platform/sim/SimPluginLibraries.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/sim/SimHttpClient.h"
#include "Platform/windows/QtOwnWindows.h"
#include "Platform/sim/SimCompositing.h"
#include "Platform/exec/Executor.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/sim/SimLocations.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimNowPlaying.h"
#include "Platform/sim/SimPowerSources.h"
#include "Platform/sim/SimLoginSession.h"
#include "Platform/sim/SimAudioSystem.h"
#include "Platform/audio/PulseAudioSystem.h"
#include "Platform/session/DesktopSessionManager.h"
#include "Platform/sim/SimMetadataIndex.h"
#include "Platform/sim/SimLocationManager.h"
#include "Platform/sim/SimCalendarStore.h"
#include "Platform/calendar/IcalCalendarStore.h"
#include "Platform/location/GeoClueLocationManager.h"
#include "Platform/nowplaying/MprisNowPlaying.h"
#include "Platform/power/UPowerPowerSources.h"
#include "Platform/session/Constants.h"
#include "Platform/scripting/DBusScriptChannel.h"
#include "Platform/session/LogindLoginSession.h"
#include "Platform/session/SessionScripts.h"
#include "Platform/process/Constants.h"
#include "Platform/sim/SimProcessInfo.h"
#include "Platform/sim/SimDockTools.h"
#include "Platform/sim/SimProcesses.h"
#include "Platform/sim/SimScreens.h"
#include "Platform/sim/SimHaptics.h"
#include "Platform/sim/SimSharing.h"
#include "Platform/sim/SimLoginItem.h"
#include "Platform/sim/SimShareableContent.h"
#include "Platform/sim/SimSingleInstance.h"
#include "Platform/sim/SimSoftwareUpdate.h"
#include "Platform/sim/SimStatusBar.h"
#include "Platform/sim/SimSkyLight.h"
#include "Platform/sim/SimSystemLog.h"
#include "Platform/sim/SimMinimizedWindows.h"
#include "Platform/sim/SimWindowServer.h"
#include "Platform/sim/SimVolumes.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/trash/FreedesktopTrash.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/shortcuts/ShortcutStore.h"

#include <unistd.h>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <thread>

namespace platform::sim {

namespace {

constexpr QLatin1StringView kSandboxTemplate{"/varomint-sim-XXXXXX"};
constexpr QLatin1StringView kBundleExecutableFolder{"/Contents/MacOS/"};
// What the simulated machine reports when the scenario does not say.
constexpr QLatin1StringView kSimulatedOsVersion{"Version 15.3.1 (Build 24D70)"};
constexpr quint64 kSimulatedPhysicalMemory = 16ull << 30;
constexpr int kSimulatedProcessorCount = 8;

QString executableOf(const ApplicationState& app) {
    if (app.path.isEmpty()) return {};
    return app.path + kBundleExecutableFolder + (app.name.isEmpty() ? QDir(app.path).dirName() : app.name);
}

QStringList languagesOf(const ClockSettings& clock) {
    const QLocale locale = clock.locale ? QLocale(*clock.locale) : QLocale::system();
    QStringList languages = locale.uiLanguages();
    if (languages.isEmpty()) languages.append(QStringLiteral("en"));
    return languages;
}

std::expected<QString, QString> makeSandbox(const QString& requested) {
    if (!requested.isEmpty()) {
        if (!QDir().mkpath(requested)) return std::unexpected(QStringLiteral("cannot create the sandbox %1").arg(requested));
        return QDir(requested).absolutePath();
    }
    QTemporaryDir dir(QDir::tempPath() + kSandboxTemplate);
    if (!dir.isValid()) return std::unexpected(QStringLiteral("cannot create a sandbox: %1").arg(dir.errorString()));
    dir.setAutoRemove(false);  // SimLocations removes it with the platform
    return dir.path();
}

// Main bundle: the program's own dictionary, at the program's path on the simulated desktop.
Bundle mainBundleFor(const Desktop& desktop) {
    const Bundle real = RealBundles().mainBundle();
    const auto own = desktop.application(desktop.self().pid);
    return Bundle(own && !own->path.isEmpty() ? own->path : real.bundlePath(), real.infoDictionary());
}

// The scenario's "process" record of an application: {"parent", "start" (seconds since 1970),
// "arguments", "coalition"}; what it leaves out is a child of launchd started at `launched`.
SimProcessInfo::Process processDetailsOf(const ApplicationState& app, const std::optional<QDateTime>& launched) {
    SimProcessInfo::Process details;
    details.start = launched;
    details.arguments = {executableOf(app)};
    if (!app.process.isMap()) return details;
    const Value& record = app.process;
    if (const auto parent = record[QStringLiteral("parent")].toInteger()) details.parentPid = *parent;
    if (const auto start = record[QStringLiteral("start")].toDouble())
        details.start = QDateTime::fromMSecsSinceEpoch(qint64(*start * 1000), Qt::UTC);
    if (record[QStringLiteral("arguments")].isList()) {
        details.arguments.clear();
        for (const Value& argument : record[QStringLiteral("arguments")].list())
            if (const auto text = argument.toString()) details.arguments.push_back(*text);
    }
    if (const auto coalition = record[QStringLiteral("coalition")].toInteger()) details.coalition = quint64(*coalition);
    return details;
}

SimProcessInfo::Values processValuesFor(const Desktop& desktop, const QDateTime& now) {
    SimProcessInfo::Values v;
    const SelfState self = desktop.self();
    v.pid = self.pid;
    v.environment = self.environment;
    v.operatingSystemVersion = self.os;
    v.physicalMemory = kSimulatedPhysicalMemory;
    v.processorCount = kSimulatedProcessorCount;
    for (const ApplicationState& app : desktop.applications()) {
        if (app.pid == self.pid) v.executablePath = executableOf(app);
        else v.processes.insert(app.pid, executableOf(app));
        v.details.insert(app.pid, processDetailsOf(app, now));
    }
    return v;
}

}  // namespace

SimDesktopAreas::SimDesktopAreas() = default;
SimDesktopAreas::SimDesktopAreas(SimDesktopAreas&&) noexcept = default;
SimDesktopAreas::~SimDesktopAreas() = default;

void SimDesktopAreas::moveInto(Platform::Areas& areas) {
    areas.screens = std::move(screens);
    areas.workspace = std::move(workspace);
    areas.ax = std::move(ax);
    areas.windowServer = std::move(windowServer);
    areas.minimizedWindows = std::move(minimizedWindows);
    areas.skyLight = std::move(skyLight);
    areas.shareableContent = std::move(shareableContent);
    areas.distributedNotifications = std::move(distributedNotifications);
    areas.input = std::move(input);
}

SimDesktopAreas makeDesktopAreas(const std::shared_ptr<Desktop>& desktop, Executor& executor, Cb<Duration> passTime,
                                 SimPointer pointer) {
    SimDesktopAreas out;
    out.screens = std::make_unique<SimScreens>(*desktop);
    out.workspace = std::make_unique<SimWorkspace>(desktop);
    out.ax = std::make_unique<SimAX>(*desktop, executor, passTime);
    out.windowServer = std::make_unique<SimWindowServer>(*desktop, executor, passTime);
    out.minimizedWindows = std::make_unique<SimMinimizedWindows>(*desktop);
    out.skyLight = std::make_unique<SimSkyLight>(*desktop, executor);
    out.shareableContent = std::make_unique<SimShareableContent>(*desktop, executor);
    out.distributedNotifications = std::make_unique<SimDistributedNotifications>(*desktop);
    out.input = std::make_unique<SimInput>(
        *desktop, executor.main(),
        pointer == SimPointer::realPointer ? std::make_unique<QtPointer>(*out.screens) : nullptr);
    return out;
}

void registerShellPrograms(Processes& processes) {
    const auto starts = [](const ProgramCall&) {
        RunResult result;
        result.launched = true;
        result.exitStatus = 0;
        return result;
    };
    processes.programs().registerProgram(QStringLiteral("/usr/bin/open"), starts);
    processes.programs().registerProgram(QStringLiteral("/usr/bin/osascript"), starts);
    // The shell runs the fixed relaunch script only.
    processes.programs().registerProgram(QStringLiteral("/bin/sh"), [](const ProgramCall& call) {
        RunResult result;
        result.launched = true;
        result.exitStatus = call.arguments.size() == 4 && call.arguments[0] == u"-c" &&
                                    call.arguments[1] == kRelaunchScript && call.arguments[2] == kRelaunchShellName
                                ? 0
                                : 126;
        return result;
    });
}

std::expected<SimPlatform, QString> makeSimPlatform(SimPlatform::Options options) {
    const auto scenario = Scenario::named(options.scenario);
    if (!scenario) return std::unexpected(scenario.error());
    return makeSimPlatform(*scenario, std::move(options));
}

std::expected<SimPlatform, QString> makeSimPlatform(const Scenario& scenario, SimPlatform::Options options) {
    SimPlatform out;
    Platform::Areas areas;

    if (options.virtualTime) {
        const ClockSettings& settings = scenario.clock;
        auto clock = settings.wallTime     ? std::make_unique<VirtualClock>(*settings.wallTime)
                     : settings.wallTimeIsNow ? std::make_unique<VirtualClock>(QDateTime::currentDateTimeUtc())
                                              : std::make_unique<VirtualClock>();
        clock->setTimeZone(settings.timeZone ? QTimeZone(settings.timeZone->toUtf8()) : QTimeZone::systemTimeZone());
        auto executor = std::make_unique<VirtualExecutor>(*clock);
        out.virtualClock = clock.get();
        out.virtualExecutor = executor.get();
        areas.clock = std::move(clock);
        areas.executor = std::move(executor);
    } else {
        areas.clock = std::make_unique<RealClock>();
        areas.executor = std::make_unique<RealExecutor>(*areas.clock);
    }

    auto desktop = std::make_shared<Desktop>(*areas.clock, out.virtualClock);
    const QString mainIdentifier = RealBundles().mainBundle().bundleIdentifier().value_or(QString());
    const SelfState fallback{kSimulatedSelfPid, mainIdentifier, {}, QString(kSimulatedOsVersion)};
    if (auto loaded = desktop->load(scenario, fallback); !loaded) return std::unexpected(loaded.error());
    out.desktop = desktop.get();
    desktop->setExecutor(areas.executor.get());
    areas.simulator = desktop;

    // A simulated blocking call that takes time moves the virtual clocks inside the call.
    Cb<Duration> passTime;
    if (VirtualClock* clock = out.virtualClock) passTime = [clock](Duration d) { clock->advance(d); };
    else passTime = [](Duration d) { std::this_thread::sleep_for(d); };
    // On the thread that drives virtual time a hang could never be released: it is a test error.
    Fn onHang = [executor = out.virtualExecutor, faults = desktop->faultsHandle(), driver = std::this_thread::get_id()] {
        if (executor && std::this_thread::get_id() == driver) {
            executor->reportViolation(QStringLiteral("a file call hung on the thread that drives virtual time"));
            return;
        }
        if (auto f = faults.lock()) f->waitWhileHung();
    };
    areas.fileSystem = std::make_unique<FaultyFileSystem>(std::make_unique<RealFileSystem>(), desktop->faultsHandle(),
                                                          FaultyFileSystem::Options{passTime, std::move(onHang)});
    auto folderWatcher = std::make_unique<SimFolderWatcher>(areas.executor->main(), *areas.fileSystem);
    out.folderWatcher = folderWatcher.get();
    areas.folderWatcher = std::move(folderWatcher);

    const auto sandbox = makeSandbox(options.sandboxRoot);
    if (!sandbox) return std::unexpected(sandbox.error());
    auto locations = std::make_unique<SimLocations>(*sandbox, options.sandboxRoot.isEmpty());
    if (auto made = locations->createStandardFolders(); !made) return std::unexpected(made.error().text);
    out.sandbox = *sandbox;
    auto volumes = std::make_unique<SimVolumes>(*sandbox);
    out.volumes = volumes.get();
    areas.trash = std::make_unique<FreedesktopTrash>(
        *volumes, FreedesktopTrash::Inputs{locations->trash(), ::getuid(), [&clock = *areas.clock] { return clock.now(); }, locations->home()});
    areas.volumes = std::move(volumes);
    areas.locations = std::move(locations);

    auto bundles = std::make_unique<SimBundles>(mainBundleFor(*desktop));
    for (const ApplicationState& app : desktop->applications()) {
        if (app.path.isEmpty() || app.pid == desktop->self().pid) continue;
        ValueMap info{{QString(kCFBundleNameKey), app.name}};
        if (!app.bundleIdentifier.isEmpty()) info.insert(QString(kCFBundleIdentifierKey), app.bundleIdentifier);
        bundles->addBundle(Bundle(app.path, info));
    }
    out.bundles = bundles.get();
    areas.bundles = std::move(bundles);

    if (options.settingsOnDisk)
        areas.defaults = std::make_unique<FileUserDefaults>(areas.locations->preferences(), desktop->self().bundleIdentifier,
                                                            *areas.fileSystem, areas.executor->main());
    else
        areas.defaults = std::make_unique<InMemoryUserDefaults>(desktop->self().bundleIdentifier);

    auto localizer = std::make_unique<SimLocalizer>(languagesOf(desktop->clockSettings()));
    out.localizer = localizer.get();
    areas.localizer = std::move(localizer);

    auto processInfo = std::make_unique<SimProcessInfo>(processValuesFor(*desktop, areas.clock->now()));
    processInfo->follow(
        *desktop,
        [weak = std::weak_ptr<Desktop>(desktop)](qint64 pid) {
            const auto live = weak.lock();
            const auto app = live ? live->application(pid) : std::nullopt;
            return app ? executableOf(*app) : QString();
        },
        [weak = std::weak_ptr<Desktop>(desktop), clock = areas.clock.get()](qint64 pid) {
            const auto live = weak.lock();
            const auto app = live ? live->application(pid) : std::nullopt;
            return app ? processDetailsOf(*app, clock->now()) : SimProcessInfo::Process{};
        });
    out.processInfo = processInfo.get();
    areas.processInfo = std::move(processInfo);

    auto processes = std::make_unique<SimProcesses>(desktop->journal(), desktop->faults(), passTime);
    registerShellPrograms(*processes);
    registerDockPrograms(*processes, *areas.defaults, desktop);
    out.processes = processes.get();
    areas.processes = std::move(processes);

    auto systemLog = std::make_unique<SimSystemLog>();
    out.systemLog = systemLog.get();
    areas.systemLog = std::move(systemLog);

    auto application = std::make_unique<SimApplication>(desktop->journal());
    out.application = application.get();
    areas.application = std::move(application);

    auto modalUI = std::make_unique<SimModalUI>(desktop->journal());
    out.modalUI = modalUI.get();
    areas.modalUI = std::move(modalUI);

    areas.shortcuts = std::make_unique<ShortcutStore>(areas.defaults->standard());

    auto singleInstance = std::make_unique<SimSingleInstance>(desktop->journal());
    out.singleInstance = singleInstance.get();
    areas.singleInstance = std::move(singleInstance);
    auto statusBar = std::make_unique<SimStatusBar>(desktop->journal());
    out.statusBar = statusBar.get();
    areas.statusBar = std::move(statusBar);
    auto haptics = std::make_unique<SimHaptics>(desktop->journal());
    out.haptics = haptics.get();
    areas.haptics = std::move(haptics);
    auto sharing = std::make_unique<SimSharing>(desktop->journal());
    out.sharing = sharing.get();
    areas.sharing = std::move(sharing);
    auto loginItem = std::make_unique<SimLoginItem>(desktop->journal());
    out.loginItem = loginItem.get();
    areas.loginItem = std::move(loginItem);
    auto softwareUpdate = std::make_unique<SimSoftwareUpdate>(desktop->journal(), *areas.executor, *areas.clock);
    out.softwareUpdate = softwareUpdate.get();
    areas.softwareUpdate = std::move(softwareUpdate);

    SimDesktopAreas desktopAreas = makeDesktopAreas(desktop, *areas.executor, passTime);
    out.screens = desktopAreas.screens.get();
    out.workspace = desktopAreas.workspace.get();
    out.ax = desktopAreas.ax.get();
    out.windowServer = desktopAreas.windowServer.get();
    out.skyLight = desktopAreas.skyLight.get();
    out.shareableContent = desktopAreas.shareableContent.get();
    out.distributedNotifications = desktopAreas.distributedNotifications.get();
    out.input = desktopAreas.input.get();
    out.keyboard = &desktopAreas.input->keyboard();
    desktopAreas.moveInto(areas);

    // Our own windows are real Qt windows (offscreen in tests); their outward effects are journalled.
    areas.ownWindows = std::make_unique<QtOwnWindows>(
        *areas.screens, *areas.clock, [journal = &desktop->journal()](const QString& kind, const ValueMap& fields) {
            journal->record(kind, fields);
        });
    auto compositing = std::make_unique<SimCompositing>();
    out.compositing = compositing.get();
    areas.compositing = std::move(compositing);
    areas.pasteboard = std::make_unique<Pasteboard>();
    areas.symbols = std::make_unique<Symbols>();
    areas.httpClient = std::make_unique<SimHttpClient>(desktop->journal());
    auto pluginLibraries = std::make_unique<SimPluginLibraries>();
    out.pluginLibraries = pluginLibraries.get();
    areas.pluginLibraries = std::move(pluginLibraries);
    auto thumbnailer = std::make_unique<SimThumbnailer>();
    out.thumbnailer = thumbnailer.get();
    areas.thumbnailer = std::move(thumbnailer);
    auto windowOverview = std::make_unique<SimWindowOverview>(desktop->journal());
    out.windowOverview = windowOverview.get();
    areas.windowOverview = std::move(windowOverview);

    auto launcherBadges = std::make_unique<SimLauncherBadges>();
    out.launcherBadges = launcherBadges.get();
    areas.launcherBadges = std::move(launcherBadges);

    if (options.nowPlayingBus.isEmpty()) {
        auto nowPlaying =
            std::make_unique<SimNowPlaying>(desktop->journal(), *areas.executor, SimNowPlaying::reportOf(scenario));
        out.nowPlaying = nowPlaying.get();
        areas.nowPlaying = std::move(nowPlaying);
    } else {
        areas.nowPlaying = std::make_unique<MprisNowPlaying>(MprisNowPlaying::Inputs{
            options.nowPlayingBus, *areas.clock, *areas.executor, *areas.httpClient, ArtworkPlaces::forCurrentUser()});
    }

    if (options.powerBus.isEmpty()) {
        auto power = std::make_unique<SimPowerSources>(desktop->journal(), *areas.executor,
                                                       SimPowerSources::sourcesOf(scenario));
        out.powerSources = power.get();
        areas.powerSources = std::move(power);
    } else {
        areas.powerSources =
            std::make_unique<UPowerPowerSources>(UPowerPowerSources::Inputs{options.powerBus, *areas.executor});
    }

    // The script tool's session statements reach the login session; its other scripts only start.
    if (options.loginBus.isEmpty()) {
        auto session = std::make_unique<SimLoginSession>(desktop->journal());
        out.loginSession = session.get();
        areas.loginSession = std::move(session);
    } else {
        areas.loginSession = std::make_unique<LogindLoginSession>(options.loginBus);
    }
    if (!options.sessionManagerBus.isEmpty())
        areas.loginSession =
            std::make_unique<DesktopSessionManager>(options.sessionManagerBus, std::move(areas.loginSession));
    if (!options.scriptBus.isEmpty()) areas.scriptChannel = std::make_unique<DBusScriptChannel>(options.scriptBus);
    registerScriptTool(*areas.processes, *areas.loginSession,
                       areas.processes->programs().handler(QString(kScriptToolPath)).value_or(ProgramTable::Handler{}));

    if (options.calendarSources.isEmpty()) {
        auto calendars = std::make_unique<SimCalendarStore>(scenario.calendar.value_or(CalendarState{}), *areas.clock,
                                                            *desktop);
        out.calendarStore = calendars.get();
        areas.calendarStore = std::move(calendars);
    } else {
        areas.calendarStore = std::make_unique<IcalCalendarStore>(
            IcalCalendarStore::Options{.evolutionFolder = {}, .sources = options.calendarSources}, *areas.folderWatcher,
            *areas.systemLog);
    }

    if (options.locationBus.isEmpty()) {
        auto location = std::make_unique<SimLocationManager>(desktop->journal(), *areas.clock,
                                                             scenario.location.value_or(LocationState{}),
                                                             scenario.permissions.location);
        out.locationManager = location.get();
        areas.locationManager = std::move(location);
    } else {
        areas.locationManager = GeoClueLocationManager::connect(
            GeoClueLocationManager::Inputs{.busConnectionName = options.locationBus, .clock = *areas.clock});
    }

    if (options.pulseServer.isEmpty()) {
        auto audio = std::make_unique<SimAudioSystem>(desktop->journal(), scenario.audio.value_or(AudioState{}));
        out.audioSystem = audio.get();
        areas.audioSystem = std::move(audio);
    } else if (auto pulse = PulseAudioSystem::connect(QStringLiteral("VaroMint Pro"), options.pulseServer)) {
        areas.audioSystem = std::move(pulse);
    } else {
        return std::unexpected(QStringLiteral("libpulse cannot reach %1").arg(options.pulseServer));
    }

    auto metadata = std::make_unique<SimMetadataIndex>(desktop->journal(), SimMetadataIndex::itemsOf(scenario));
    out.metadataIndex = metadata.get();
    areas.metadataIndex = std::move(metadata);

    out.platform = std::make_unique<Platform>(std::move(areas));
    return out;
}

}  // namespace platform::sim
