#include "Platform/sim/SimFolderWatcher.h"

#include "Platform/exec/Queue.h"
#include "Platform/files/FileSystem.h"
#include "Platform/watch/LatencyGate.h"

#include <map>
#include <mutex>

namespace platform::sim {

namespace {

struct Watch {
    QString path;
    bool tree = false;
    std::shared_ptr<Fn> onEvent;
    std::shared_ptr<LatencyGate> gate;
};

QString parentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

}  // namespace

struct SimFolderWatcher::State {
    Queue& main;
    const FileSystem& files;
    mutable std::mutex mutex;
    std::map<quint64, Watch> watches;
    quint64 nextId = 1;
    State(Queue& q, const FileSystem& f) : main(q), files(f) {}
};

SimFolderWatcher::SimFolderWatcher(Queue& main, const FileSystem& files)
    : state_(std::make_shared<State>(main, files)) {}

SimFolderWatcher::~SimFolderWatcher() = default;

std::optional<Subscription> SimFolderWatcher::watchNode(const QString& path, Fn onEvent) {
    return start(path, std::nullopt, std::move(onEvent));
}

std::optional<Subscription> SimFolderWatcher::watchTree(const QString& path, Duration latency, Fn onEvent) {
    return start(path, latency, std::move(onEvent));
}

std::optional<Subscription> SimFolderWatcher::start(const QString& path, std::optional<Duration> latency,
                                                     Fn onEvent) {
    if (state_->files.isDirectory(path) != true) return std::nullopt;
    Watch watch{path, latency.has_value(), std::make_shared<Fn>(std::move(onEvent)), {}};
    if (latency) watch.gate = std::make_shared<LatencyGate>(state_->main, *latency, [fn = watch.onEvent] { (*fn)(); });
    quint64 id = 0;
    {
        std::lock_guard lock(state_->mutex);
        id = state_->nextId++;
        state_->watches.emplace(id, std::move(watch));
    }
    auto token = std::make_shared<Subscription::Token>();
    return Subscription(token, [weak = std::weak_ptr<State>(state_), id] {
        auto state = weak.lock();
        if (!state) return;
        std::lock_guard lock(state->mutex);
        state->watches.erase(id);
    });
}

void SimFolderWatcher::touch(const QString& path) {
    const QString folder = parentOf(path);
    std::lock_guard lock(state_->mutex);
    for (const auto& [id, watch] : state_->watches) {
        const bool hit = watch.tree ? (path == watch.path || path.startsWith(watch.path + u'/'))
                                    : (path == watch.path || folder == watch.path);
        if (!hit) continue;
        state_->main.post([weak = std::weak_ptr<State>(state_), id, fn = watch.onEvent, gate = watch.gate] {
            auto state = weak.lock();
            if (!state) return;
            {
                std::lock_guard watchesLock(state->mutex);
                if (!state->watches.contains(id)) return;
            }
            if (gate) gate->change();
            else (*fn)();
        });
    }
}

int SimFolderWatcher::activeWatches(const QString& path) const {
    std::lock_guard lock(state_->mutex);
    int n = 0;
    for (const auto& [id, watch] : state_->watches) n += watch.path == path;
    return n;
}

int SimFolderWatcher::activeWatches() const {
    std::lock_guard lock(state_->mutex);
    return int(state_->watches.size());
}

}  // namespace platform::sim
