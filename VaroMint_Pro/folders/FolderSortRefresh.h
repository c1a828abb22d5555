#pragma once

#include "VaroMint_Pro/folders/FolderSort.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform {
class Executor;
}  // namespace platform

namespace varomint {

// Whether a folder view sorts `count` items off the main thread: sizes and kinds read the disk,
// and long lists by name take a while; dates and unsorted lists never do.
bool sortsInBackground(FolderSortOrder order, FolderSortDirection direction, qsizetype count);

// The one slot a folder view keeps for its pending background work, a sort or a subfolder load:
// starting new work or cancelling drops the result of the work before, so a late result never
// replaces a newer one. Main thread.
class FolderSortRefresh {
public:
    explicit FolderSortRefresh(platform::Executor& executor);
    ~FolderSortRefresh();
    FolderSortRefresh(const FolderSortRefresh&) = delete;
    FolderSortRefresh& operator=(const FolderSortRefresh&) = delete;

    // Runs `work` on a user-initiated global queue, then `deliver` with its result on the main
    // queue unless the slot was overtaken or destroyed meanwhile.
    template <typename T>
    void start(std::function<T()> work, std::function<void(T)> deliver) {
        startErased([work = std::move(work), deliver = std::move(deliver)]() -> std::function<void()> {
            auto result = std::make_shared<T>(work());
            return [deliver, result] { deliver(std::move(*result)); };
        });
    }
    void cancel();
    bool isPending() const;

private:
    struct State;
    // `work` runs off the main thread and gives the delivery to run on it.
    void startErased(std::function<std::function<void()>()> work);

    platform::Executor& executor_;
    std::shared_ptr<State> state_;
};

}  // namespace varomint
