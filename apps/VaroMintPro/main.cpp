#include "VaroMint_Pro/app/AppDelegate.h"
#include "VaroMint_Pro/app/DebugLog.h"

#include "Platform/app/Constants.h"
#include "Platform/core/DefaultPlatform.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // An accessory application runs until it is told to quit, whatever windows it closes.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::Platform::install(platform::makeDefaultPlatform());
    platform::Platform& platform = platform::Platform::current();

    // A test host has no tests to run here; it starts nothing and ends at once.
    if (varomint::AppDelegate::isTestHost(platform.processInfo())) {
        platform::Platform::install(nullptr);
        return 0;
    }

    {
        varomint::DebugLog debugLog(platform);
        debugLog.install();
        debugLog.startObservation();

        // Restart starts the new instance with this option; it replaces the running one.
        const bool newInstance = QCoreApplication::arguments().contains(QString(platform::kNewInstanceOption));
        varomint::AppDelegate delegate(platform, {newInstance});
        platform.executor().main().post([&delegate] { delegate.applicationDidFinishLaunching(); });

        // Quitting and SIGTERM/SIGINT both end the loop through the platform's application.
        QApplication::exec();

        platform.defaults().synchronizeAll();
        debugLog.flushAndSync();
    }
    // Stop the queues while the platform is still current: work running on them may still ask
    // for it until its thread has been joined.
    platform.executor().shutdown();
    platform::Platform::install(nullptr);
    return 0;
}
