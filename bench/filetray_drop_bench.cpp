// A drop of 100 files onto the file tray to its 100 items in the storage (goal < 200 ms): the
// drop read from its drag data, each file's item made with its size and icon, and each added at
// the front of the tray. Virtual time stands in for the hops to the main queue.
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/TrayDropIngestion.h"

#include <QApplication>
#include <QMimeData>

#include <benchmark/benchmark.h>

namespace {

void BM_DropOfHundredFiles(benchmark::State& state) {
    platform::test::SimScope sim;
    const QString folder = sim.sandbox() + QStringLiteral("/Users/me/Documents");
    (void)sim.platform().fileSystem().createDirectory(folder);
    QList<QUrl> urls;
    for (int i = 0; i < 100; ++i) {
        const QString path = folder + QStringLiteral("/Report %1.%2").arg(i).arg(i % 2 ? "pdf" : "txt");
        (void)sim.platform().fileSystem().createFile(path, QByteArray(100 + i, 'x'));
        urls.push_back(QUrl::fromLocalFile(path));
    }
    QMimeData mime;
    mime.setUrls(urls);
    varomint::FileTrayStorage storage(sim.platform());
    varomint::FileTrayPinnedFolderContentStore folderContents;
    varomint::FileTrayState tray(storage, folderContents, sim.platform());
    for (auto _ : state) {
        varomint::ingestTrayDrop(&mime, tray);
        sim.exec().runUntilIdle();
        if (storage.storedFiles().size() != 100) state.SkipWithError("the drop did not land whole");
        state.PauseTiming();
        storage.setStoredFiles({});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DropOfHundredFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
