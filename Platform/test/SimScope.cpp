#include "Platform/test/SimScope.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimCalendarStore.h"
#include "Platform/sim/SimLocationManager.h"
#include "Platform/sim/SimPowerSources.h"
#include "Platform/sim/SimAudioSystem.h"
#include "Platform/sim/SimMetadataIndex.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimKeyboard.h"
#include "Platform/sim/SimCompositing.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimSharing.h"
#include "Platform/sim/SimPlatform.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace platform::test {

namespace {

sim::SimPlatform buildOrEmpty(std::expected<sim::SimPlatform, QString> built, const QString& what) {
    if (built) return std::move(*built);
    ADD_FAILURE() << "SimScope: " << what.toStdString() << ": " << built.error().toStdString();
    auto empty = sim::makeSimPlatform(sim::Scenario{});
    if (!empty) qFatal("SimScope: cannot build an empty simulated desktop: %s", qPrintable(empty.error()));
    return std::move(*empty);
}

}  // namespace

SimScope::SimScope(const QString& scenario) {
    sim::SimPlatform::Options options;
    options.scenario = scenario;
    install(buildOrEmpty(sim::makeSimPlatform(options), QStringLiteral("scenario \"%1\"").arg(scenario)));
}

SimScope::SimScope(const sim::SimPlatform::Options& options) {
    install(buildOrEmpty(sim::makeSimPlatform(options), QStringLiteral("scenario \"%1\"").arg(options.scenario)));
}

SimScope::SimScope(const sim::Scenario& scenario) {
    install(buildOrEmpty(sim::makeSimPlatform(scenario), QStringLiteral("scenario \"%1\"").arg(scenario.name)));
}

SimScope::SimScope(const sim::Scenario& scenario, const sim::SimPlatform::Options& options) {
    install(buildOrEmpty(sim::makeSimPlatform(scenario, options), QStringLiteral("scenario \"%1\"").arg(scenario.name)));
}

void SimScope::install(sim::SimPlatform built) {
    parts_ = std::make_unique<sim::SimPlatform>(std::move(built));
    parts_->desktop->faults().setMisuseHandler(
        [](const QString& text) { ADD_FAILURE() << "fault rule: " << text.toStdString(); });
    previous_ = Platform::install(std::move(parts_->platform));
}

SimScope::~SimScope() {
    VirtualExecutor& executor = exec();
    if (expectIdle_) {
        if (!executor.isIdle()) ADD_FAILURE() << "SimScope: " << executor.pendingCount() << " work items left over";
        if (executor.taskCount() > 0) ADD_FAILURE() << "SimScope: " << executor.taskCount() << " tasks left suspended";
    }
    for (const QString& violation : executor.takeViolations())
        ADD_FAILURE() << "executor violation: " << violation.toStdString();
    for (const QString& modal : modal().unansweredModals())
        ADD_FAILURE() << "modal without an answer: " << modal.toStdString();
    // Destroying our platform stops its executor: leftover work and suspended tasks go with it.
    auto ours = Platform::install(std::move(previous_));
    parts_->desktop->faults().setMisuseHandler({});
    ours.reset();
}

Platform& SimScope::platform() { return Platform::current(); }

sim::Desktop& SimScope::desktop() { return *parts_->desktop; }

VirtualExecutor& SimScope::exec() { return *parts_->virtualExecutor; }

VirtualClock& SimScope::clock() { return *parts_->virtualClock; }

sim::Journal& SimScope::journal() { return parts_->desktop->journal(); }

sim::Faults& SimScope::faults() { return parts_->desktop->faults(); }

QString SimScope::sandbox() const { return parts_->sandbox; }

sim::SimApplication& SimScope::application() { return *parts_->application; }

sim::SimBundles& SimScope::bundles() { return *parts_->bundles; }

sim::SimLocalizer& SimScope::localizer() { return *parts_->localizer; }

sim::SimModalUI& SimScope::modal() { return *parts_->modalUI; }

sim::SimProcessInfo& SimScope::processInfo() { return *parts_->processInfo; }

sim::SimProcesses& SimScope::processes() { return *parts_->processes; }

sim::SimSystemLog& SimScope::systemLog() { return *parts_->systemLog; }

sim::SimScreens& SimScope::screens() { return *parts_->screens; }
sim::SimInput& SimScope::input() { return *parts_->input; }
sim::SimCompositing& SimScope::compositing() { return *parts_->compositing; }

sim::SimWorkspace& SimScope::workspace() { return *parts_->workspace; }

sim::SimAX& SimScope::ax() { return *parts_->ax; }

sim::SimWindowServer& SimScope::windowServer() { return *parts_->windowServer; }

sim::SimSkyLight& SimScope::skyLight() { return *parts_->skyLight; }

sim::SimShareableContent& SimScope::shareableContent() { return *parts_->shareableContent; }
sim::SimThumbnailer& SimScope::thumbnailer() { return *parts_->thumbnailer; }
sim::SimWindowOverview& SimScope::windowOverview() { return *parts_->windowOverview; }
sim::SimPluginLibraries& SimScope::pluginLibraries() { return *parts_->pluginLibraries; }

sim::SimDistributedNotifications& SimScope::distributedNotifications() { return *parts_->distributedNotifications; }
sim::SimSingleInstance& SimScope::singleInstance() { return *parts_->singleInstance; }
sim::SimStatusBar& SimScope::statusBar() { return *parts_->statusBar; }
sim::SimHaptics& SimScope::haptics() { return *parts_->haptics; }
sim::SimSharing& SimScope::sharing() { return *parts_->sharing; }
sim::SimLoginItem& SimScope::loginItem() { return *parts_->loginItem; }
sim::SimSoftwareUpdate& SimScope::softwareUpdate() { return *parts_->softwareUpdate; }
sim::SimKeyboard& SimScope::keyboard() { return *parts_->keyboard; }
sim::SimNowPlaying& SimScope::nowPlaying() {
    if (!parts_->nowPlaying) qFatal("SimScope::nowPlaying(): a bus's media players stand in for the simulated one");
    return *parts_->nowPlaying;
}

sim::SimPowerSources& SimScope::powerSources() {
    if (!parts_->powerSources) qFatal("SimScope::powerSources(): a bus's UPower stands in for the simulated one");
    return *parts_->powerSources;
}

sim::SimFolderWatcher& SimScope::folderWatcher() { return *parts_->folderWatcher; }

sim::SimCalendarStore& SimScope::calendarStore() {
    if (!parts_->calendarStore) qFatal("SimScope::calendarStore(): calendar files stand in for the scenario's calendar");
    return *parts_->calendarStore;
}

sim::SimLocationManager& SimScope::locationManager() {
    if (!parts_->locationManager) qFatal("SimScope::locationManager(): a bus's GeoClue stands in for the simulated one");
    return *parts_->locationManager;
}

sim::SimAudioSystem& SimScope::audioSystem() {
    if (!parts_->audioSystem) qFatal("SimScope::audioSystem(): a pulse server stands in for the simulated one");
    return *parts_->audioSystem;
}
sim::SimMetadataIndex& SimScope::metadataIndex() { return *parts_->metadataIndex; }

void SimScope::processQtEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void SimScope::expectIdle() { expectIdle_ = true; }

}  // namespace platform::test
