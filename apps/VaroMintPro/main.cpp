#include "VaroMint_Pro/app/AppDelegate.h"
#include "VaroMint_Pro/app/CommandLine.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/settings/SaveFailureLogging.h"

#include "Platform/bundle/Constants.h"
#include "Platform/bundle/RealBundles.h"
#include "Platform/core/DefaultPlatform.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Constants.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QApplication>
#include <QThreadPool>

#include <chrono>
#include <cstdio>

#include <malloc.h>

namespace {

constexpr std::chrono::seconds kStartUpSettled{5};

// Without a graphical session there is no display to connect to; the program still starts
// (and answers --help) on Qt's offscreen platform instead of aborting.
void useOffscreenWithoutADisplay() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString programVersion() {
    const platform::Bundle bundle = platform::RealBundles().mainBundle();
    const QString shortVersion = bundle.objectForInfoDictionaryKey(platform::kCFBundleShortVersionStringKey).toString().value_or(QString());
    const QString build = bundle.objectForInfoDictionaryKey(platform::kCFBundleVersionKey).toString().value_or(QString());
    return QStringLiteral("%1 (%2)").arg(shortVersion, build);
}

void print(const QString& text, std::FILE* stream) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Window captures, panel backings and the settings pages' pictures are large blocks that come
// and go with every use. glibc raises its mmap threshold each time such a block is freed, so
// later ones are carved from the heap, whose freed holes it keeps and later blocks seldom fit:
// the program grew with every round of use. A fixed threshold keeps them mapped, returned when
// freed; two arenas keep the worker threads from each holding their own heap of freed memory.
void keepLargeBlocksMapped() {
    constexpr int kMappedFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace

int main(int argc, char** argv) {
    keepLargeBlocksMapped();
    useOffscreenWithoutADisplay();
    QApplication app(argc, argv);  // takes Qt's own options out of the arguments
    // The installed desktop entry's name: the desktop matches our windows to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.varomintpro.VaroMintPro"));
    const varomint::CommandLine::Outcome command =
        varomint::CommandLine::parse(QApplication::arguments(), programVersion());
    if (!command.run) {
        print(command.output, command.toStandardError ? stderr : stdout);
        return command.exitCode;
    }

    // Qt's painting and image conversion split large areas over its shared pool, one thread per
    // core; the dock's areas are small, and the threads would stay awake between repaints.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    QThreadPool::globalInstance()->setExpiryTimeout(int(platform::kIdleThreadExpiry.count()));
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
        varomint::startDebugModeObservation(debugLog);
        const platform::Subscription saveFailures = varomint::logSettingsSaveFailures(platform.defaults());

        varomint::AppDelegate delegate(platform, {command.newInstance, [&debugLog] { debugLog.beginSession(); }});
        platform.executor().main().post([&delegate] { delegate.applicationDidFinishLaunching(); });
        // What start-up freed goes back to the system once the dock has settled.
        platform.executor().main().postAfter(kStartUpSettled, [] { malloc_trim(0); });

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
