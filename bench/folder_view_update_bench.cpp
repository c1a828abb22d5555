// A file made in the folder an open folder panel shows, to the panel's items holding it (goal:
// under 100 ms): the inotify event, the main loop's read, the listing off the main thread and the
// sorted items back on the main thread. Measured beside folders of a few and of 1,000 entries,
// each change made in a quiet folder (changes in a burst are listed once more at its end).
#include "Platform/bundle/RealBundles.h"
#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/files/RealFileSystem.h"
#include "Platform/watch/InotifyFolderWatcher.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/folders/list/FolderFanOutModel.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void fileCreatedToViewUpdated(benchmark::State& state) {
    platform::RealClock clock;
    platform::RealExecutor executor{clock};
    const platform::RealFileSystem files;
    const platform::RealBundles bundles;
    platform::InotifyFolderWatcher watcher{executor.main()};
    varomint::DirectoryMonitor monitor{watcher};
    platform::InMemoryDefaultsDomain domain{QStringLiteral("bench")};
    varomint::Defaults defaults{domain};

    QTemporaryDir dir;
    for (int i = 0; i < state.range(0); ++i) {
        QFile f(dir.path() + QStringLiteral("/Existing %1.txt").arg(i));
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot fill the folder");
            return;
        }
    }
    varomint::FolderFanOutModel model(
        varomint::FolderScanResult::scanFolder(files, bundles, dir.path()).items, dir.path(),
        {.defaults = defaults, .fileSystem = files, .bundles = bundles, .executor = executor, .monitor = &monitor},
        {});
    model.viewShown();
    QCoreApplication::processEvents();

    int n = 0;
    const auto settle = [] {
        // A change in a quiet folder: the previous one's burst window has closed.
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::duration<double>(varomint::FolderFanOutModel::kRelistWindowSeconds * 1.5);
        while (std::chrono::steady_clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    for (auto _ : state) {
        settle();
        const qsizetype expected = model.displayItems().size() + 1;
        const auto start = std::chrono::steady_clock::now();
        QFile f(dir.path() + QStringLiteral("/New %1.txt").arg(n++));
        if (!f.open(QIODevice::WriteOnly)) break;
        f.close();
        while (model.displayItems().size() < expected) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) {
                state.SkipWithError("the view never showed the file");
                return;
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    model.viewHidden();
}
// Each change waits for a quiet folder first, so a fixed count keeps the run short.
BENCHMARK(fileCreatedToViewUpdated)->Arg(3)->Arg(1000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
