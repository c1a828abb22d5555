// One keystroke of the application search over 2,000 installed applications: the match of the
// text and the ordering by name over the loaded desktop entries, as a query gathers once the
// typing has settled, and the service's build of the results. Goal: under 2 ms.
#include "Platform/metadata/DesktopEntryMetadataIndex.h"
#include "Platform/metadata/MetadataCatalog.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/systemwidgets/appsearch/AppSearchService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int kEntries = 2000;
const QString kApplicationType = u"com.apple.application-bundle"_s;

// 2,000 desktop entries with varied names, some localized, in one applications folder.
class EntryFolder {
public:
    EntryFolder() {
        const QStringList words{u"Editor"_s, u"Terminal"_s, u"Viewer"_s, u"Écran"_s, u"Mail"_s, u"Music"_s,
                                u"Notes"_s, u"Files"_s, u"Calendar"_s, u"Straße"_s, u"Browser"_s, u"Paint"_s};
        QDir().mkpath(path());
        for (int i = 0; i < kEntries; ++i) {
            QFile file(path() + u"/org.example.App%1.desktop"_s.arg(i));
            if (!file.open(QIODevice::WriteOnly)) continue;
            const QString name = words[i % words.size()] + u' ' + words[(i * 7) % words.size()] + u' ' + QString::number(i);
            file.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nName[de]=" + name.toUtf8() +
                       " DE\nExec=app-" + QByteArray::number(i) + " %U\nIcon=app\n");
        }
    }
    QString path() const { return dir_.filePath(u"applications"_s); }

private:
    QTemporaryDir dir_;
};

void keystroke(benchmark::State& state, const std::optional<QString>& text) {
    EntryFolder folder;
    platform::test::SimScope sim;
    platform::DesktopEntryMetadataIndex::Options options;
    options.folders = QStringList{folder.path()};
    options.locale = u"de_DE.UTF-8"_s;
    platform::DesktopEntryMetadataIndex index(options, sim.folderWatcher());
    if (!index.catalog({}) || index.catalog({})->items().size() != kEntries) {
        state.SkipWithError("the entries were not loaded");
        return;
    }
    qsizetype found = 0;
    for (auto _ : state) {
        const auto catalog = index.catalog({});
        const QList<platform::MetadataItem> items = catalog->matching(kApplicationType, text, true);
        found = items.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["found"] = double(found);
}

void BM_SearchOneLetter(benchmark::State& state) { keystroke(state, u"e"_s); }
void BM_SearchThreeLetters(benchmark::State& state) { keystroke(state, u"ecr"_s); }
void BM_ListEveryApplication(benchmark::State& state) { keystroke(state, std::nullopt); }

// The build that follows a gathering of every application: names, icons already in the memo,
// and the order by name.
void BM_BuildEveryResult(benchmark::State& state) {
    platform::test::SimScope sim;
    QList<varomint::AppSearchService::RawItem> items;
    QHash<QString, QImage> cachedIcons;
    const QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < kEntries; ++i) {
        const QString path = u"/usr/share/applications/org.example.App%1.desktop"_s.arg(i);
        items.append({u"Application %1"_s.arg((i * 7919) % kEntries), path, u"org.example.App%1"_s.arg(i)});
        cachedIcons.insert(path, icon);
    }
    for (auto _ : state) {
        QHash<QString, QImage> newIcons;
        const auto results = varomint::AppSearchService::buildResults(sim.platform(), items, std::nullopt, cachedIcons, newIcons);
        benchmark::DoNotOptimize(results);
    }
}

BENCHMARK(BM_SearchOneLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchThreeLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListEveryApplication)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildEveryResult)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
