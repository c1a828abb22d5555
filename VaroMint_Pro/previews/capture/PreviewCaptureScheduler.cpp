#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Quellarix/Quellarix.h"

namespace varomint {

namespace {

platform::Task<std::optional<QImage>> captureThroughFacade(std::weak_ptr<quellarix::Quellarix> weak,
                                                           quint32 windowID) {
    const std::shared_ptr<quellarix::Quellarix> facade = weak.lock();
    if (!facade) co_return std::nullopt;
    co_return co_await facade->captureWindowPreview(windowID);
}

}  // namespace

PreviewCaptureScheduler::Capture PreviewCaptureScheduler::facadeCapture(quellarix::Quellarix& facade) {
    return [weak = facade.weak_from_this()](quint32 windowID) { return captureThroughFacade(weak, windowID); };
}

std::shared_ptr<PreviewCaptureScheduler> PreviewCaptureScheduler::create(Capture capture) {
    return create(platform::Platform::current(), std::move(capture));
}

std::shared_ptr<PreviewCaptureScheduler> PreviewCaptureScheduler::create(platform::Platform& platform, Capture capture) {
    return std::shared_ptr<PreviewCaptureScheduler>(
        new PreviewCaptureScheduler(platform, std::move(capture)));
}

PreviewCaptureScheduler::PreviewCaptureScheduler(platform::Platform& platform, Capture capture)
    : platform_(platform), capture_(std::move(capture)) {}

PreviewCaptureScheduler::~PreviewCaptureScheduler() = default;

void PreviewCaptureScheduler::scheduleCapture(const QList<quint32>& windowIDs, Sink sink) {
    QList<quint32> batch;
    for (const quint32 id : windowIDs) {
        // Only the latest caller receives the image; the earlier sink is released uncalled.
        sinks_.insert(id, sink);
        if (inFlight_.contains(id) || queue_.contains(id)) continue;
        batch.append(id);
    }
    if (batch.isEmpty()) return;
    queue_ = batch + queue_;
    startWorkerIfIdle();
}

void PreviewCaptureScheduler::cancelAll() {
    queue_.clear();
    sinks_.clear();
    inFlight_.clear();
    ++generation_;
    if (worker_) worker_->cancel();
    worker_.reset();
}

void PreviewCaptureScheduler::startWorkerIfIdle() {
    if (worker_) return;
    worker_ = platform::spawn(platform_.executor().main(), drain(shared_from_this(), generation_));
}

platform::Task<void> PreviewCaptureScheduler::drain(std::shared_ptr<PreviewCaptureScheduler> self, quint64 generation) {
    platform::Queue& main = self->platform_.executor().main();
    while (true) {
        // A sink may have cancelled everything and started a new worker: this one is done.
        if (generation != self->generation_) co_return;
        if (self->queue_.isEmpty()) {
            self->worker_.reset();
            co_return;
        }
        const quint32 id = self->queue_.takeFirst();
        self->inFlight_.insert(id);
        // The capture runs as a task of its own: cancelling the worker does not cut it short,
        // the worker just ignores what it brings.
        const platform::TaskHandle<std::optional<QImage>> capture = platform::spawn(main, self->capture_(id));
        const std::optional<QImage> image = co_await capture;
        const bool cancelled = co_await platform::isCancelled();
        if (cancelled || generation != self->generation_) co_return;
        self->inFlight_.remove(id);
        const Sink sink = self->sinks_.take(id);
        if (image && sink) sink(id, *image);
    }
}

}  // namespace varomint
