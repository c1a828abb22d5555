// A volume change from the inline slider: one drag move through the volume controller to a
// private PulseAudio daemon, until the daemon's change event is back on the main queue (goal
// < 20 ms).
#include "Platform/audio/AudioSystem.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/test/PrivatePulseServer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/systemwidgets/audio/VolumeController.h"
#include "VaroMint_Pro/systemwidgets/controls/InlineSlider.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

namespace {

using namespace varomint;
using namespace std::chrono_literals;

void send(QWidget& widget, QPointF at, QEvent::Type type) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void BM_SliderDragToServerEvent(benchmark::State& state) {
    platform::test::PrivatePulseServer server({{QStringLiteral("bench"), QStringLiteral("Bench")}});
    if (!server.error().isEmpty()) {
        state.SkipWithError(qPrintable(server.error()));
        return;
    }
    platform::test::SimScope sim(platform::sim::SimPlatform::Options{.pulseServer = server.address()});
    VolumeController controller(sim.platform());
    InlineSlider slider(Qt::Horizontal, 4, 14);
    slider.resize(214, 14);  // 200 points of travel
    QObject::connect(&slider, &InlineSlider::valueChanged,
                     [&controller](double value) { controller.setVolume(float(value)); });

    std::atomic<int> events = 0;
    const platform::Subscription heard = sim.platform().audioSystem().addListener(
        platform::AudioListenTarget::volume(controller.currentDeviceID()), sim.platform().executor().main(),
        [&events] { ++events; });

    send(slider, {7, 7}, QEvent::MouseButtonPress);
    sim.exec().waitForExternal([&] { return events > 0; }, 2000ms);
    int step = 0;
    for (auto _ : state) {
        const int before = events;
        // Back and forth across the track, a new volume each move.
        const double x = 17 + (step++ % 180);
        send(slider, {x, 7}, QEvent::MouseMove);
        if (!sim.exec().waitForExternal([&] { return events > before; }, 2000ms)) {
            state.SkipWithError("the daemon's change event did not come back");
            break;
        }
    }
    send(slider, {7, 7}, QEvent::MouseButtonRelease);
    sim.exec().runUntilIdle();
}
BENCHMARK(BM_SliderDragToServerEvent)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
