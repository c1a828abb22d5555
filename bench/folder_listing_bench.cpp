// Listing a folder of 10,000 entries and sorting it (goal: under 50 ms together), and the time
// from a file made in a watched folder to the watch's event on the main queue.
#include "Platform/exec/Queue.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/files/FolderListing.h"
#include "Platform/files/NameCollation.h"
#include "Platform/files/RealFileSystem.h"
#include "Platform/watch/InotifyFolderWatcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace {

const QTemporaryDir& tenThousandFiles() {
    static const QTemporaryDir dir = [] {
        QTemporaryDir d;
        for (int i = 0; i < 10000; ++i) {
            QFile f(d.path() + QStringLiteral("/Item %1.%2").arg(i).arg(i % 3 ? "txt" : "png"));
            if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(i % 97, 'x'));
        }
        return d;
    }();
    return dir;
}

void listTenThousand(benchmark::State& state) {
    const platform::RealFileSystem files;
    const platform::FolderListing listing{files};
    const QString folder = tenThousandFiles().path();
    for (auto _ : state) benchmark::DoNotOptimize(listing.list(folder));
}
BENCHMARK(listTenThousand)->Unit(benchmark::kMillisecond);

// Made file to event: the kernel's notification, the main loop's read and the queue's delivery.
void changeToDelivery(benchmark::State& state) {
    platform::RealClock clock;
    platform::RealExecutor executor{clock};
    platform::InotifyFolderWatcher watcher{executor.main()};
    QTemporaryDir dir;
    int events = 0;
    auto watch = watcher.watchNode(dir.path(), [&] { ++events; });
    if (!watch) {
        state.SkipWithError("no watch");
        return;
    }
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        const int before = events;
        const auto start = std::chrono::steady_clock::now();
        QFile f(dir.path() + QStringLiteral("/f%1").arg(n++));
        if (!f.open(QIODevice::WriteOnly)) break;
        while (events == before) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(changeToDelivery)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
