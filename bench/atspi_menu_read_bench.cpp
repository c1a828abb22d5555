// Reading a Linux application's menu bar of 300 items through AT-SPI, as the menu bar service
// reads it: the program's own platform on a private X server and accessibility bus, and the
// menu test application with a menu of 300 items. Goal: under 100 ms.

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "fixtures/atspi/AccessibleDesktop.h"
#include "fixtures/x11/X11DefaultPlatform.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using varomint::MenuBarItem;
using varomint::MenuBarService;

qsizetype countItems(const QList<MenuBarItem>& items) {
    qsizetype n = items.size();
    for (const MenuBarItem& item : items) n += countItems(item.children);
    return n;
}

void readMenuBar(benchmark::State& state, MenuBarService& service, qint32 pid) {
    qsizetype items = 0;
    for (auto _ : state) {
        const auto snapshot = service.readMenuBar(pid);
        if (!snapshot) {
            state.SkipWithError("a read failed");
            break;
        }
        items = countItems(snapshot->topLevelMenus);
        benchmark::DoNotOptimize(snapshot);
    }
    state.counters["items"] = double(items);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // One desktop for every run: the D-Bus library keeps the first session bus address.
    varomint::test::AccessibleDesktop desk;
    if (!desk.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(desk.error()));
        return 1;
    }
    varomint::test::X11DefaultPlatform platform(desk.x().display());
    if (!platform.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(platform.error()));
        return 1;
    }
    MenuBarService service(platform::Platform::current());
    const auto menus = desk.startApp({QStringLiteral("--items"), QStringLiteral("300")});
    const qint32 pid = menus->processId();
    if (!varomint::test::AccessibleDesktop::poll([&] { return service.readMenuBar(pid).has_value(); })) {
        std::fprintf(stderr, "the test application's menu bar does not read\n");
        return 1;
    }
    benchmark::RegisterBenchmark("BM_ReadMenuBarOf300Items",
                                 [&](benchmark::State& state) { readMenuBar(state, service, pid); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
