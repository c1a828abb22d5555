#pragma once

#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/settingsvalues/DockExternalDropBehavior.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varomint {

// Opens App Exposé for the running application whose tile a file drag rests on for 0.6 s, when
// drops go to applications with spring loading; once per tile and drag. [main]
class DragToAppExposeSpring {
public:
    static constexpr double kDelay = 0.6;

    // `behavior` is read at every update; `showExpose` opens App Exposé for an application.
    DragToAppExposeSpring(std::function<DockExternalDropBehavior()> behavior,
                          std::function<void(const DockAppState&)> showExpose);
    ~DragToAppExposeSpring();
    DragToAppExposeSpring(const DragToAppExposeSpring&) = delete;
    DragToAppExposeSpring& operator=(const DragToAppExposeSpring&) = delete;

    void update(const std::optional<DockAppState>& target);
    // Drops the pending firing; the tile that fired stays fired.
    void cancelPending();
    // The drag left or dropped: everything is forgotten.
    void reset();

    const std::optional<QString>& pendingTargetId() const { return state_->pendingTargetId; }
    const std::optional<QString>& firedTargetId() const { return state_->firedTargetId; }

private:
    struct State {
        platform::WorkItem pendingWork;
        std::optional<QString> pendingTargetId;
        std::optional<QString> firedTargetId;
    };

    std::function<DockExternalDropBehavior()> behavior_;
    std::function<void(const DockAppState&)> showExpose_;
    // Shared with the scheduled firing, which holds it weakly.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace varomint
