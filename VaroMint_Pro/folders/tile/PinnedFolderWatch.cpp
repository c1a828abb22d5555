#include "VaroMint_Pro/folders/tile/PinnedFolderWatch.h"

#include "VaroMint_Pro/folders/DirectoryMonitor.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/WorkItem.h"

#include <chrono>

namespace varomint {

namespace {

// Hands every change of the stream on until it ends.
platform::Task<void> follow(std::shared_ptr<DirectoryMonitor::Stream> stream, std::function<void()> onChange) {
    for (;;) {
        auto next = co_await stream->next();
        if (!next) break;
        onChange();
    }
}

}  // namespace

struct PinnedFolderWatch::State : std::enable_shared_from_this<State> {
    State(Services s, QString p, std::function<void()> c)
        : services(s), path(std::move(p)), changed(std::move(c)) {}

    Services services;
    QString path;
    std::function<void()> changed;
    std::optional<QList<DockItem>> contents;
    FolderAccessState access = FolderAccessState::accessible;
    int scans = 0;
    // The one pending rescan: set from its change until its scan is applied.
    bool rescanPending = false;
    platform::WorkItem rescanTimer;
    std::shared_ptr<DirectoryMonitor::Stream> stream;
    platform::TaskHandle<void> consumer;

    void refresh() {
        platform::Queue& main = services.executor.main();
        const std::weak_ptr<State> weak = weak_from_this();
        services.executor.global(platform::QoS::utility)
            .post([&main, weak, files = &services.files, bundles = &services.bundles, path = path] {
                FolderScanResult result = FolderScanResult::scanFolder(*files, *bundles, path);
                main.post([weak, result = std::move(result)] {
                    if (const auto self = weak.lock()) self->apply(result);
                });
            });
    }

    void apply(const FolderScanResult& result) {
        access = result.state;
        if (result.state == FolderAccessState::accessible) contents = result.items;
        ++scans;
        rescanPending = false;
        if (changed) changed();
    }

    void onChange() {
        if (rescanPending) return;
        rescanPending = true;
        const std::weak_ptr<State> weak = weak_from_this();
        rescanTimer = services.executor.main().postAfterContinuous(
            std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(kRescanDelaySeconds)),
            [weak] {
                if (const auto self = weak.lock()) self->refresh();
            });
    }
};

PinnedFolderWatch::PinnedFolderWatch(Services services, QString path, std::function<void()> changed)
    : state_(std::make_shared<State>(services, std::move(path), std::move(changed))) {
    state_->refresh();
    state_->stream = std::make_shared<DirectoryMonitor::Stream>(services.monitor.vnodeStream(state_->path));
    std::function<void()> onChange = [weak = std::weak_ptr<State>(state_)] {
        if (const auto self = weak.lock()) self->onChange();
    };
    state_->consumer = platform::spawn(services.executor.main(), follow(state_->stream, std::move(onChange)));
}

PinnedFolderWatch::~PinnedFolderWatch() {
    state_->rescanTimer.cancel();
    state_->consumer.cancel();
    state_->stream->cancel();
}

const QString& PinnedFolderWatch::path() const { return state_->path; }
const std::optional<QList<DockItem>>& PinnedFolderWatch::folderContents() const { return state_->contents; }
FolderAccessState PinnedFolderWatch::folderAccessState() const { return state_->access; }
int PinnedFolderWatch::scanCount() const { return state_->scans; }

}  // namespace varomint
