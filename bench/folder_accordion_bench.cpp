// The folder accordion on the desktop's own platform: a file made in the shown folder to the fan
// holding it (goal: under 100 ms), and a fan built and drawn for the first time (goal: under
// 16 ms) from folders of 9 and of 400 items.
#include "Platform/core/DefaultPlatform.h"
#include "Platform/core/Platform.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/files/FileSystem.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/folders/accordion/FolderAccordionFanOutView.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

bool fill(const QString& folder, int count) {
    for (int i = 0; i < count; ++i) {
        QFile f(folder + QStringLiteral("/Existing %1.txt").arg(i));
        if (!f.open(QIODevice::WriteOnly)) return false;
    }
    return true;
}

QList<varomint::DockItem> scan(const QString& folder) {
    platform::Platform& p = platform::Platform::current();
    return varomint::FolderScanResult::scanFolder(p.fileSystem(), p.bundles(), folder).items;
}

void fileCreatedToAccordionUpdated(benchmark::State& state) {
    platform::InMemoryDefaultsDomain domain{QStringLiteral("bench")};
    varomint::Defaults defaults{domain};
    varomint::DirectoryMonitor monitor{platform::Platform::current().folderWatcher()};
    QTemporaryDir dir;
    if (!fill(dir.path(), int(state.range(0)))) {
        state.SkipWithError("cannot fill the folder");
        return;
    }
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    varomint::FolderAccordionFanOutView view({.items = scan(dir.path()), .folderPath = dir.path()},
                                             {.defaults = defaults, .monitor = &monitor, .panels = &panels});
    QApplication::processEvents();
    const auto shown = [&view] { return view.displayItems().size() + view.overflowCount(); };

    int n = 0;
    for (auto _ : state) {
        const qsizetype expected = shown() + 1;
        const auto start = std::chrono::steady_clock::now();
        QFile f(dir.path() + QStringLiteral("/New %1.txt").arg(n++));
        if (!f.open(QIODevice::WriteOnly)) break;
        f.close();
        while (shown() < expected) {
            QApplication::processEvents(QEventLoop::AllEvents, 1);
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) {
                state.SkipWithError("the fan never showed the file");
                return;
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Past the window that gathers a burst, so every file is a first change.
        const auto settle = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - settle < std::chrono::milliseconds(320))
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
BENCHMARK(fileCreatedToAccordionUpdated)
    ->Arg(3)
    ->Arg(1000)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void accordionToFirstFrame(benchmark::State& state) {
    platform::InMemoryDefaultsDomain domain{QStringLiteral("bench")};
    varomint::Defaults defaults{domain};
    QTemporaryDir dir;
    if (!fill(dir.path(), int(state.range(0)))) {
        state.SkipWithError("cannot fill the folder");
        return;
    }
    const QList<varomint::DockItem> items = scan(dir.path());
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    for (auto _ : state) {
        varomint::FolderAccordionFanOutView view({.items = items, .folderPath = dir.path()},
                                                 {.defaults = defaults, .panels = &panels});
        view.adjustSize();
        QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        view.render(&painter, {}, {}, QWidget::DrawChildren);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(accordionToFirstFrame)->Arg(9)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Platform::install(platform::makeDefaultPlatform());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
