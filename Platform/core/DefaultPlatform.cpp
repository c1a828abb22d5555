#include "Platform/core/DefaultPlatform.h"

#include "Platform/app/QtApplication.h"
#include "Platform/bundle/RealBundles.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/FileUserDefaults.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/files/RealFileSystem.h"
#include "Platform/files/RealLocations.h"
#include "Platform/locale/QtLocalizer.h"
#include "Platform/log/QtSystemLog.h"
#include "Platform/process/RealProcessInfo.h"
#include "Platform/process/RealProcesses.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimAX.h"
#include "Platform/sim/SimDistributedNotifications.h"
#include "Platform/sim/SimKeyboard.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/sim/SimScreens.h"
#include "Platform/sim/SimShareableContent.h"
#include "Platform/sim/SimSkyLight.h"
#include "Platform/sim/SimWindowServer.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/ui/QtModalUI.h"

#include <QLocale>
#include <QProcessEnvironment>

namespace platform {

namespace {

constexpr QLatin1StringView kDefaultScenario{"default"};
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
    auto locations = std::make_unique<RealLocations>();
    areas.defaults = std::make_unique<FileUserDefaults>(locations->preferences(), bundleIdentifier, *areas.fileSystem,
                                                        areas.executor->serial(kDefaultsQueueLabel, QoS::utility));
    areas.locations = std::move(locations);
    areas.bundles = std::move(bundles);
    areas.localizer = QtLocalizer::load(QLocale::system().uiLanguages(), kTranslationsFolder, kTranslationsPrefix);
    areas.processInfo = std::move(processInfo);
    areas.processes = std::make_unique<RealProcesses>();
    areas.systemLog = std::make_unique<QtSystemLog>();
    areas.application = std::make_unique<QtApplication>();
    areas.modalUI = std::make_unique<QtModalUI>();
    areas.shortcuts = std::make_unique<ShortcutStore>(areas.defaults->standard());

    // No real backend shows other applications' windows yet: the simulator does, on real time.
    // Simulated latencies answer at once rather than block the caller.
    sim::makeDesktopAreas(areas.simulator, *areas.executor, {}).moveInto(areas);
    return std::make_unique<Platform>(std::move(areas));
}

}  // namespace platform
