// The menu command browser's search over a menu bar of 300 items: the walk of the tree alone,
// and keystrokes as the browser takes them (the results found again, their rows built and laid
// out, the old ones deleted). The search keeps no index, so each keystroke pays both. Goal for
// a keystroke < 16 ms, one frame; an iteration of the redraw is two keystrokes.
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/sim/SimPlatform.h"
#include "VaroMint_Pro/menubar/MenuBarBrowserPanel.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/menubar/MenuBarService.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct SimDesktop {
    SimDesktop() {
        auto built = platform::sim::makeSimPlatform({.scenario = QStringLiteral("default")});
        if (!built) qFatal("no simulated desktop: %s", qPrintable(built.error()));
        previous = platform::Platform::install(std::move(built->platform));
    }
    ~SimDesktop() { platform::Platform::install(std::move(previous)); }

    std::unique_ptr<platform::Platform> previous;
};

constexpr qint32 kPid = 4242;

// Ten menus of 25 commands and a submenu of 5 each: 300 items below the menu bar.
varomint::MenuBarSnapshot menuBar() {
    varomint::MenuBarSnapshot snapshot{.pid = kPid, .timestamp = platform::Platform::current().clock().uptime()};
    for (int m = 0; m < 10; ++m) {
        varomint::MenuBarItem menu{.id = QUuid::createUuid(), .title = QStringLiteral("Menu %1").arg(m)};
        for (int i = 0; i < 25; ++i)
            menu.children.append({.id = QUuid::createUuid(), .title = QStringLiteral("Command %1 of menu %2").arg(i).arg(m),
                                  .shortcutChar = QString(QChar(u'a' + i))});
        varomint::MenuBarItem submenu{.id = QUuid::createUuid(), .title = QStringLiteral("More")};
        for (int i = 0; i < 5; ++i)
            submenu.children.append({.id = QUuid::createUuid(), .title = QStringLiteral("Extra %1").arg(i)});
        menu.children.append(submenu);
        snapshot.topLevelMenus.append(menu);
    }
    return snapshot;
}

void BM_SearchWalk(benchmark::State& state) {
    SimDesktop desktop;
    const varomint::MenuBarSnapshot snapshot = menuBar();
    for (auto _ : state) benchmark::DoNotOptimize(varomint::MenuBarBrowserPanel::searchResults(snapshot, QStringLiteral("of menu 3")));
}
BENCHMARK(BM_SearchWalk)->Unit(benchmark::kMicrosecond);

// A keystroke each: a query and one that keeps nothing, by turns; the query keeps one menu's
// commands (25 rows) or, with the first letter typed, nearly all (250 rows).
void BM_KeystrokeRedraw(benchmark::State& state) {
    const QString query = state.range(0) == 0 ? QStringLiteral("of menu 3") : QStringLiteral("c");
    SimDesktop desktop;
    varomint::MenuBarService service(platform::Platform::current());
    service.storeSnapshot(menuBar(), kPid);
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    varomint::MenuBarBrowserPanel panel(kPid, nullptr, nullptr, panels, 1, {}, {}, service);
    panel.show();
    bool narrow = false;
    for (auto _ : state) {
        panel.searchField()->setText(narrow ? QStringLiteral("#") : query);
        // The event loop's turn: layout, polish and the old rows' deletion.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        narrow = !narrow;
    }
}
BENCHMARK(BM_KeystrokeRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
