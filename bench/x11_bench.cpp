// The X11 desktop backend on a private Xvfb with openbox:
//   BM_X11FullDiscovery   a full discovery (both passes) of one application with 50 real
//                         windows (goal < 20 ms);
//   BM_X11CallsOfOnePass  the backend's share of that: the platform calls one pass makes,
//                         made directly on one thread;
//   BM_X11Capture         one 1280×800 window through XComposite, read afresh each time
//                         (goal < 10 ms), and answered from its unchanged last image (XDamage).
#include "Platform/core/Platform.h"
#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/exec/Executor.h"
#include "Platform/screens/Screens.h"
#include "Platform/skylight/SkyLight.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/log/QtSystemLog.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Workspace.h"
#include "Platform/x11/WindowCapture.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Platform.h"
#include "Platform/x11/X11Session.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/SystemPermissions.h"
#include "fixtures/x11/XSession.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// The X11 areas on a private server, installed as the current platform's desktop areas.
struct X11Desktop {
    varomint::test::XSession x;
    platform::x11::X11Session* session = nullptr;
    std::unique_ptr<platform::Platform> previous;

    X11Desktop() {
        if (!x.error().isEmpty()) return;
        quellarix::SystemPermissions::resetProcessStateForTesting();
        platform::Platform::Areas areas;
        areas.clock = std::make_unique<platform::RealClock>();
        areas.executor = std::make_unique<platform::RealExecutor>(*areas.clock);
        areas.systemLog = std::make_unique<platform::QtSystemLog>();
        auto made = platform::x11::makeX11DesktopAreas(*areas.executor, areas.systemLog.get(), x.display());
        if (!made) return;
        session = made->session.get();
        keep = made->session;
        made->moveInto(areas);
        previous = platform::Platform::install(std::make_unique<platform::Platform>(std::move(areas)));
    }
    ~X11Desktop() {
        if (!previous) return;
        platform::Platform::current().executor().shutdown();
        platform::Platform::install(std::move(previous));
    }
    bool waitForWindows(qint64 pid, int count) {
        return session->waitFor(
            [&] {
                int seen = 0;
                for (const auto& w : session->clients().windows()) seen += w.pid == pid && w.viewable;
                return seen >= count;
            },
            20s);
    }
    std::shared_ptr<platform::x11::X11Session> keep;
};

template <typename T>
T awaitOnMain(platform::Task<T> task) {
    auto handle = platform::spawn(platform::Platform::current().executor().main(), std::move(task));
    while (!handle.isDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return *handle.value();
}

void BM_X11FullDiscovery(benchmark::State& state) {
    X11Desktop desktop;
    if (!desktop.session) return state.SkipWithError("no X server");
    const int count = int(state.range(0));
    varomint::test::ChildProcess* process = desktop.x.startTestWindow("Document", "#808080", {20, 20, 400, 300}, count);
    if (!desktop.waitForWindows(process->processId(), count)) return state.SkipWithError("the windows did not appear");
    const auto app = platform::Platform::current().workspace().runningApplication(qint32(process->processId()));
    if (!app) return state.SkipWithError("no running application");
    const quellarix::WindowDiscovery discovery(std::make_shared<quellarix::WindowRepository>());
    std::size_t found = 0;
    for (auto _ : state) found = awaitOnMain(discovery.discoverWindows(app)).windows.size();
    if (found != std::size_t(count)) state.SkipWithError("not every window was found");
}

// The window-server, accessibility, spaces and screens calls of one discovery pass.
void callsOfOnePass(platform::Platform& platform, qint32 pid) {
    platform::AX& ax = platform.ax();
    platform::WindowServer& server = platform.windowServer();
    platform::SkyLight& sky = platform.skyLight();
    const platform::AXElement app = ax.createApplication(pid);
    const auto spaces = [&] {
        const platform::Value displays = sky.SLSCopyManagedDisplaySpaces(1);
        for (const platform::Value& display : displays.list())
            for (const platform::Value& space : display["Spaces"].list()) {
                quint64 set = 0, clear = 0;
                benchmark::DoNotOptimize(
                    sky.SLSCopyWindowsWithOptionsAndTags(1, 0, {quint64(space["id64"].toInteger().value_or(0))}, 2, set, clear));
            }
    };
    const auto elements = [&] {
        const auto listed = ax.copyAttributeValue(app, platform::kAXWindowsAttribute);
        return listed ? listed->toElements().value_or(QList<platform::AXElement>{}) : QList<platform::AXElement>{};
    };
    spaces();
    const QList<platform::AXElement> first = elements();
    for (const auto& e : first) {
        benchmark::DoNotOptimize(ax.getWindow(e));
        for (const QLatin1StringView name : {platform::kAXCloseButtonAttribute, platform::kAXMinimizeButtonAttribute,
                                             platform::kAXRoleAttribute, platform::kAXSubroleAttribute,
                                             platform::kAXMinimizedAttribute, platform::kAXFullScreenAttribute})
            benchmark::DoNotOptimize(ax.copyAttributeValue(e, QString(name)));
        if (const auto size = ax.copyAttributeValue(e, platform::kAXSizeAttribute))
            benchmark::DoNotOptimize(platform.screens().displaysWithRect(QRectF(QPointF(), size->toSize().value_or(QSizeF())), 1));
    }
    const platform::Value info = server.copyWindowInfo(platform::kCGWindowListExcludeDesktopElements, 0);
    for (const platform::Value& entry : info.list())
        benchmark::DoNotOptimize(server.getWindowLevel(1, quint32(entry[platform::kCGWindowNumber].toInteger().value_or(0))));
    spaces();
    for (const auto& e : elements()) {
        for (const QLatin1StringView name : {platform::kAXRoleAttribute, platform::kAXSubroleAttribute,
                                             platform::kAXSizeAttribute, platform::kAXPositionAttribute})
            benchmark::DoNotOptimize(ax.copyAttributeValue(e, QString(name)));
        benchmark::DoNotOptimize(ax.getWindow(e));
    }
}

void BM_X11CallsOfOnePass(benchmark::State& state) {
    X11Desktop desktop;
    if (!desktop.session) return state.SkipWithError("no X server");
    const int count = int(state.range(0));
    varomint::test::ChildProcess* process = desktop.x.startTestWindow("Document", "#808080", {20, 20, 400, 300}, count);
    if (!desktop.waitForWindows(process->processId(), count)) return state.SkipWithError("the windows did not appear");
    for (auto _ : state) callsOfOnePass(platform::Platform::current(), qint32(process->processId()));
}

void BM_X11Capture(benchmark::State& state) {
    X11Desktop desktop;
    if (!desktop.session) return state.SkipWithError("no X server");
    varomint::test::ChildProcess* process = desktop.x.startTestWindow("Large", "#3060c0", {0, 0, 1280, 800});
    if (!desktop.waitForWindows(process->processId(), 1)) return state.SkipWithError("the window did not appear");
    xcb_window_t id = 0;
    for (const auto& w : desktop.session->clients().windows())
        if (w.pid == process->processId()) id = w.id;
    const bool afresh = state.range(0) == 0;
    for (auto _ : state) {
        const auto image = desktop.session->capture().capture(id, !afresh);
        if (!image || image->size() != QSize(1280, 800)) return state.SkipWithError("no capture");
        benchmark::DoNotOptimize(image->constBits());
    }
    state.SetLabel(afresh ? "read afresh" : "unchanged, from damage");
}

BENCHMARK(BM_X11FullDiscovery)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_X11CallsOfOnePass)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_X11Capture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
