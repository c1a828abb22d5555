#include "VaroMint_Pro/folders/FolderSortRefresh.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

namespace varomint {

namespace {

constexpr qsizetype kNameSortAtOnceLimit = 300;

}  // namespace

bool sortsInBackground(FolderSortOrder order, FolderSortDirection direction, qsizetype count) {
    if (direction == FolderSortDirection::none) return false;
    switch (order) {
    case FolderSortOrder::dateModified: return false;
    case FolderSortOrder::name: return count > kNameSortAtOnceLimit;
    case FolderSortOrder::size:
    case FolderSortOrder::kind: return true;
    }
    return false;
}

// Read and written on the main thread only; the background work never touches it.
struct FolderSortRefresh::State {
    quint64 generation = 0;
    bool pending = false;
    bool alive = true;
};

FolderSortRefresh::FolderSortRefresh(platform::Executor& executor)
    : executor_(executor), state_(std::make_shared<State>()) {}

FolderSortRefresh::~FolderSortRefresh() { state_->alive = false; }

void FolderSortRefresh::cancel() {
    ++state_->generation;
    state_->pending = false;
}

bool FolderSortRefresh::isPending() const { return state_->pending; }

void FolderSortRefresh::startErased(std::function<std::function<void()>()> work) {
    cancel();
    state_->pending = true;
    const quint64 generation = state_->generation;
    platform::Queue& main = executor_.main();
    executor_.global(platform::QoS::userInitiated)
        .post([&main, state = state_, generation, work = std::move(work)] {
            std::function<void()> deliver = work();
            main.post([state, generation, deliver = std::move(deliver)] {
                if (!state->alive || state->generation != generation) return;
                state->pending = false;
                deliver();
            });
        });
}

}  // namespace varomint
