// Listing a folder of 10,000 files with sizes, dates and kinds, then ordering it, on the real file
// system. Goal: listing and sorting together under 50 ms.
#include "Platform/files/RealFileSystem.h"
#include "VaroMint_Pro/folders/FolderContentEntry.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 10000;

// One folder for every run: creating it takes longer than the measurement.
QString folder() {
    static QTemporaryDir dir;
    static const bool filled = [] {
        platform::RealFileSystem fs;
        const char* extensions[] = {".txt", ".png", ".pdf", ".tar.gz", ""};
        for (int i = 0; i < kEntries; ++i) {
            const QString name = QStringLiteral("File %1%2").arg(i).arg(QLatin1StringView(extensions[i % 5]));
            if (!fs.createFile(dir.path() + u'/' + name, QByteArray(i % 97, 'x'))) return false;
        }
        return true;
    }();
    Q_UNUSED(filled);
    return dir.path();
}

void BM_ListAndSort(benchmark::State& state) {
    const auto order = varomint::FolderSortOrder(state.range(0));
    platform::RealFileSystem fs;
    const QUrl url = QUrl::fromLocalFile(folder());
    for (auto _ : state) {
        QList<varomint::FolderContentEntry> entries = varomint::FolderContentEntry::listContents(fs, url);
        entries = varomint::FolderContentEntry::sortEntries(std::move(entries), order,
                                                            varomint::FolderSortDirection::descending);
        benchmark::DoNotOptimize(entries);
        if (entries.size() != kEntries) state.SkipWithError("not every file was listed");
    }
}
BENCHMARK(BM_ListAndSort)
    ->ArgName("order")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);

void BM_SortListedByName(benchmark::State& state) {
    platform::RealFileSystem fs;
    const QList<varomint::FolderContentEntry> listed =
        varomint::FolderContentEntry::listContents(fs, QUrl::fromLocalFile(folder()));
    for (auto _ : state) {
        auto sorted = varomint::FolderContentEntry::sortEntries(listed, varomint::FolderSortOrder::name,
                                                                varomint::FolderSortDirection::ascending);
        benchmark::DoNotOptimize(sorted);
    }
}
BENCHMARK(BM_SortListedByName)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
