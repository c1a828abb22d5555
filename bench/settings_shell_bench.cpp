// The settings window: one search keystroke over a catalogue of 1,000 settings (goal < 2 ms),
// and opening the window on a page of 40 rows, built, laid out and drawn once (goal < 100 ms).
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/controls/ValueBinding.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "Corvalle/shell/SettingsScrollablePage.h"
#include "Corvalle/shell/SettingsSearchEngine.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SimpleSettingsView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimPlatform.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

struct SimDesktop {
    SimDesktop() {
        auto built = platform::sim::makeSimPlatform({.scenario = QStringLiteral("two-displays")});
        if (!built) qFatal("no simulated desktop: %s", qPrintable(built.error()));
        executor = built->virtualExecutor;
        previous = platform::Platform::install(std::move(built->platform));
    }
    ~SimDesktop() { platform::Platform::install(std::move(previous)); }

    platform::VirtualExecutor* executor = nullptr;
    std::unique_ptr<platform::Platform> previous;
};

const QStringList kWords = {"dock", "icon", "size", "preview", "window", "switcher", "hide", "show", "delay",
                            "magnification", "profile", "folder", "widget", "shortcut", "appearance", "shadow",
                            "corner", "radius", "screen", "display", "menu", "bar", "tray", "glance"};

QString phrase(int seed, int words) {
    QStringList out;
    for (int i = 0; i < words; ++i) out.append(kWords[(seed * 7 + i * 13) % kWords.size()]);
    out.front()[0] = out.front()[0].toUpper();
    return out.join(' ');
}

QList<corvalle::SettingsSearchItem> catalogue(int count) {
    QList<corvalle::SettingsSearchItem> items;
    for (int i = 0; i < count; ++i)
        items.append({QStringLiteral("page%1.item%2").arg(i % 16).arg(i), phrase(i, 3), phrase(i + 5, 9),
                      {phrase(i + 2, 2), phrase(i + 3, 1)}, i % 16, QStringLiteral("Section"), std::nullopt, 0});
    return items;
}

QList<corvalle::SettingsTab> tabs() {
    QList<corvalle::SettingsTab> out;
    for (int i = 0; i < 16; ++i) out.append({i, QStringLiteral("Page %1").arg(i), "gearshape", QColor(Qt::blue), false, "Group", {}});
    return out;
}

void BM_SettingsSearchKeystroke(benchmark::State& state) {
    SimDesktop desktop;
    corvalle::SettingsSearchEngine engine(catalogue(1000), tabs());
    const QStringList typed = {"d", "do", "doc", "dock", "dock ", "dock s", "dock si", "dock siz", "dock size"};
    qsizetype n = 0;
    for (auto _ : state) {
        engine.setQuery(typed[n % typed.size()]);
        engine.performSearch();
        benchmark::DoNotOptimize(engine.results().size());
        ++n;
    }
}
BENCHMARK(BM_SettingsSearchKeystroke)->Unit(benchmark::kMicrosecond);

QWidget* pageOf40Rows() {
    auto* page = new corvalle::SettingsScrollablePage;
    for (int i = 0; i < 40; ++i) {
        auto* row = new corvalle::SettingsToggle(phrase(i, 3), phrase(i + 4, 8), corvalle::localValue(i % 2 == 0));
        const QString id = QStringLiteral("page4.item%1").arg(i);
        corvalle::settingsSearchTarget(*row, id);
        corvalle::settingsNewBadge(*row, id);
        page->addRow(row);
    }
    return page;
}

void BM_SettingsWindowOpen40Rows(benchmark::State& state) {
    SimDesktop desktop;
    corvalle::SettingsNewBadgeSlot slot;
    const QList<corvalle::SettingsSearchItem> items = catalogue(1000);
    corvalle::SettingsWindowManager manager(
        QStringLiteral("VaroMint Pro"), true,
        [&]() -> std::unique_ptr<QWidget> {
            auto root = std::make_unique<corvalle::SimpleSettingsView>(tabs(), 4, [](int) { return pageOf40Rows(); }, slot);
            root->setCatalogue(items, {}, std::make_shared<corvalle::SettingsNewBadgeRegistry>(items.mid(0, 20), [](const QString&) {}));
            return root;
        },
        {1040, 680}, {760, 520}, platform::Platform::current());
    for (auto _ : state) {
        manager.show();
        benchmark::DoNotOptimize(manager.window()->grab());
        state.PauseTiming();
        manager.close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        desktop.executor->runUntilIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsWindowOpen40Rows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
