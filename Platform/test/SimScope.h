#pragma once

#include "Platform/sim/SimPlatform.h"

#include <QString>

#include <memory>

namespace platform {
class Platform;
class VirtualClock;
class VirtualExecutor;
namespace sim {
class Desktop;
class Faults;
class Journal;
class SimAX;
class SimApplication;
class SimBundles;
class SimDistributedNotifications;
class SimKeyboard;
class SimInput;
class SimCompositing;
class SimLocalizer;
class SimModalUI;
class SimNowPlaying;
class SimPowerSources;
class SimLocationManager;
class SimAudioSystem;
class SimMetadataIndex;
class SimCalendarStore;
class SimFolderWatcher;
class SimProcessInfo;
class SimProcesses;
class SimHaptics;
class SimSharing;
class SimLoginItem;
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
class SimWindowServer;
class SimWorkspace;
struct Scenario;
}  // namespace sim
}  // namespace platform

namespace platform::test {

// Installs a fresh simulated platform on virtual time for the length of a test, and puts the
// previous one back when it goes. At the end it drops leftover work and suspended tasks; a
// double resume, a dropped continuation, a bad sync, a misused fault rule or a modal with no
// answer fails the test, and so does leftover work once expectIdle() was called.
//
//     platform::test::SimScope sim{"two-displays"};
//     sim.exec().advance(300ms);
//     EXPECT_EQ(sim.journal().count("processes.launch"), 1);
class SimScope {
public:
    // A built-in scenario by name; a scenario that does not load fails the test, which then
    // runs on an empty desktop.
    explicit SimScope(const QString& scenario = QStringLiteral("default"));
    explicit SimScope(const char* scenario) : SimScope(QString::fromUtf8(scenario)) {}
    explicit SimScope(const sim::Scenario& scenario);
    // A built-in scenario with options of the test's own (say, the media players of a private bus).
    explicit SimScope(const sim::SimPlatform::Options& options);
    // A scenario of the test's own with such options.
    SimScope(const sim::Scenario& scenario, const sim::SimPlatform::Options& options);
    ~SimScope();
    SimScope(const SimScope&) = delete;
    SimScope& operator=(const SimScope&) = delete;

    Platform& platform();
    sim::Desktop& desktop();
    VirtualExecutor& exec();
    VirtualClock& clock();
    sim::Journal& journal();
    sim::Faults& faults();
    // The folder the simulated file system lives in; removed afterwards.
    QString sandbox() const;

    sim::SimApplication& application();
    sim::SimBundles& bundles();
    sim::SimLocalizer& localizer();
    sim::SimModalUI& modal();
    sim::SimProcessInfo& processInfo();
    sim::SimProcesses& processes();
    sim::SimSystemLog& systemLog();
    sim::SimScreens& screens();
    sim::SimWorkspace& workspace();
    sim::SimAX& ax();
    sim::SimWindowServer& windowServer();
    sim::SimSkyLight& skyLight();
    sim::SimShareableContent& shareableContent();
    sim::SimThumbnailer& thumbnailer();
    sim::SimWindowOverview& windowOverview();
    sim::SimPluginLibraries& pluginLibraries();
    sim::SimDistributedNotifications& distributedNotifications();
    sim::SimSingleInstance& singleInstance();
    sim::SimStatusBar& statusBar();
    sim::SimHaptics& haptics();
    sim::SimSharing& sharing();
    sim::SimLoginItem& loginItem();
    sim::SimSoftwareUpdate& softwareUpdate();
    sim::SimKeyboard& keyboard();
    sim::SimInput& input();
    sim::SimCompositing& compositing();
    // The simulated player; aborts when a bus's players stand in for it.
    sim::SimNowPlaying& nowPlaying();
    // The scenario's calendar; aborts when calendar files stand in for it.
    sim::SimCalendarStore& calendarStore();
    // The simulated location service; aborts when a bus's GeoClue stands in for it.
    sim::SimLocationManager& locationManager();
    // The simulated power sources; aborts when a bus's UPower stands in for them.
    sim::SimPowerSources& powerSources();
    // The simulated audio; aborts when a pulse server stands in for it.
    sim::SimAudioSystem& audioSystem();
    sim::SimMetadataIndex& metadataIndex();
    // touch() stands for a change on disk of a watched file or folder.
    sim::SimFolderWatcher& folderWatcher();

    // Delivers pending Qt events (widgets, deferred deletes); virtual time does not move.
    void processQtEvents();
    // From now on, work still queued or tasks still suspended at the end fail the test.
    void expectIdle();

private:
    void install(sim::SimPlatform built);

    std::unique_ptr<sim::SimPlatform> parts_;
    std::unique_ptr<Platform> previous_;
    bool expectIdle_ = false;
};

}  // namespace platform::test
