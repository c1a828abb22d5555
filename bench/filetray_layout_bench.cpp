// The file tray strip of a dock window holding 500 items, laid out as the running view does it
// when the tray changes, and a marquee sweeping across all of them. Goal: a layout under 4 ms.
#include "Platform/core/Platform.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/footer/FileTrayView.h"

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 500;

struct Tray {
    platform::test::SimScope sim;
    varomint::FileTrayStorage storage{sim.platform()};
    varomint::FileTrayPinnedFolderContentStore folderContents;
    varomint::FileTrayState state{storage, folderContents, sim.platform()};
    QList<varomint::FileItem> items;
    std::unique_ptr<varomint::FileTrayView> view;

    Tray() {
        for (int i = 0; i < kItems; ++i)
            items << varomint::FileItem(QUuid::createUuid(),
                                        QUrl(QStringLiteral("https://example.com/item/%1").arg(i)),
                                        QDateTime::currentDateTimeUtc(), sim.platform());
        storage.setStoredFiles(items);
        view = std::make_unique<varomint::FileTrayView>(
            varomint::FileTrayView::Fields{.fileTrayState = &state,
                                           .appearance = {.iconSize = 44},
                                           .visibleSlotCount = 10,
                                           .slotExtent = 48},
            varomint::FileTrayView::Services{.platform = &sim.platform()});
        view->resize(view->sizeHint());
        view->show();
    }
};

// Every round the newest item moves to the back: the first tiles change and the view lays the
// whole tray out again.
void BM_TrayLayout(benchmark::State& s) {
    Tray tray;
    for (auto _ : s) {
        tray.items.append(tray.items.takeFirst());
        tray.storage.setStoredFiles(tray.items);
        benchmark::DoNotOptimize(tray.view->tiles().size());
    }
    if (tray.view->tiles().size() != 12) s.SkipWithError("the strip did not build its tiles");
}
BENCHMARK(BM_TrayLayout)->Unit(benchmark::kMillisecond);

// One pointer move of a marquee that spans the whole tray.
void BM_TrayMarqueeMove(benchmark::State& s) {
    Tray tray;
    QWidget& view = *tray.view;
    const auto send = [&view](QEvent::Type type, QPointF at) {
        QMouseEvent e(type, at, view.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Qt::LeftButton, {});
        QApplication::sendEvent(&view, &e);
    };
    send(QEvent::MouseButtonPress, QPointF(1, 1));
    double x = 100;
    for (auto _ : s) {
        x = x > 30000 ? 100 : x + 97;
        send(QEvent::MouseMove, QPointF(x, 40));
    }
    if (tray.state.dragSelectedIds().isEmpty()) s.SkipWithError("the marquee selected nothing");
}
BENCHMARK(BM_TrayMarqueeMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
