#include "VaroMint_Pro/dock/window/RetiredDockWindows.h"

#include "Platform/exec/Queue.h"

#include <utility>

namespace varomint {

RetiredDockWindows::RetiredDockWindows(platform::Queue& main) : main_(main) {}

RetiredDockWindows::~RetiredDockWindows() {
    *alive_ = false;
    // In the order they were retired, each taken out before it goes: a view's destructor may
    // retire more windows.
    while (!kept_.empty()) kept_.extract(kept_.begin()).mapped().reset();
}

void RetiredDockWindows::keepForATurn(std::shared_ptr<void> windows) {
    const std::uint64_t id = nextId_++;
    kept_.emplace(id, std::move(windows));
    main_.post([this, id, alive = std::weak_ptr<bool>(alive_)] {
        if (const auto live = alive.lock(); live && *live)
            if (auto node = kept_.extract(id)) node.mapped().reset();
    });
}

}  // namespace varomint
