// The file tray's Shelf while the tray is kept: each change reconciles the whole Shelf, so a drop
// of 100 files into a tray that already holds N items costs 100 reconciliations of N to N + 100
// entries, and a launch reads N entries back; N is 0, 100 and 400. A drop of 100 files has 200 ms
// in all (goal for N = 0); while the tray is not kept no Shelf work is done.
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/files/FileSystem.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDroppedFiles = 100;

// `count` documents named from `first` on, in the user's Documents folder.
QList<QUrl> makeDocuments(platform::test::SimScope& sim, int first, int count) {
    const QString folder = sim.sandbox() + QStringLiteral("/Users/me/Documents");
    (void)sim.platform().fileSystem().createDirectory(folder);
    QList<QUrl> urls;
    for (int i = first; i < first + count; ++i) {
        const QString path = folder + QStringLiteral("/document-%1.pdf").arg(i);
        (void)sim.platform().fileSystem().createFile(path, "data");
        urls.append(QUrl::fromLocalFile(path));
    }
    return urls;
}

void addAll(varomint::FileTrayStorage& store, platform::Platform& platform, const QList<QUrl>& urls) {
    for (const QUrl& url : urls) store.addFile(varomint::FileItem(QUuid::createUuid(), url, QDateTime::currentDateTimeUtc(), platform));
}

void BM_DropIntoKeptTray(benchmark::State& state) {
    platform::test::SimScope sim;
    varomint::Defaults(sim.platform().defaults().standard()).set(varomint::SettingsKeys::fileTrayPersistItems(), true);
    const int existing = int(state.range(0));
    const QList<QUrl> held = makeDocuments(sim, 0, existing);
    const QList<QUrl> dropped = makeDocuments(sim, existing, kDroppedFiles);
    for (auto _ : state) {
        state.PauseTiming();
        varomint::FileTrayStorage store(sim.platform());
        store.clearAll();
        addAll(store, sim.platform(), held);
        state.ResumeTiming();
        addAll(store, sim.platform(), dropped);
    }
}
BENCHMARK(BM_DropIntoKeptTray)->Arg(0)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_LoadShelf(benchmark::State& state) {
    platform::test::SimScope sim;
    varomint::Defaults(sim.platform().defaults().standard()).set(varomint::SettingsKeys::fileTrayPersistItems(), true);
    {
        varomint::FileTrayStorage store(sim.platform());
        addAll(store, sim.platform(), makeDocuments(sim, 0, int(state.range(0))));
    }
    for (auto _ : state) benchmark::DoNotOptimize(varomint::TrayStorageFolders(sim.platform()).loadShelf());
}
BENCHMARK(BM_LoadShelf)->Arg(0)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
