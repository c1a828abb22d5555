#pragma once

#include "Platform/core/Error.h"
#include "VaroMint_Pro/settingsvalues/NativeDockPosition.h"

#include <functional>
#include <memory>

namespace platform {
class Platform;
}

namespace varomint {

// Runs the system Dock's preference operations (NativeDockPreferences) one after another on
// their own serial queue, never on the main queue, and hands each outcome to its completion on
// the main queue. A failure also goes to the debug log. A completion that comes due after its
// owner is gone is dropped. [main]
class NativeDockTasks {
public:
    using Completion = std::function<void(const platform::Result<void>&)>;
    // What the Dock's preferences say: hidden by the program, and its edge.
    struct State {
        bool hidden = false;
        NativeDockPosition position = NativeDockPosition::bottom;
        bool operator==(const State&) const = default;
    };
    using StateCompletion = std::function<void(const platform::Result<State>&)>;

    explicit NativeDockTasks(platform::Platform& platform);
    ~NativeDockTasks();

    void hide(Completion completion = {});
    void restore(Completion completion = {});
    void setPosition(NativeDockPosition position, Completion completion = {});
    // Reads "autohide-delay" and "orientation"; fails only when the tool cannot run.
    void readState(StateCompletion completion);
    // The launch check: hides the Dock when "nativeDockDisabled" is on and the Dock is not
    // hidden by the program already.
    void hideIfDisabled(Completion completion = {});
    // The quit path: restores the Dock when "restoreNativeDockOnQuit" and "nativeDockDisabled"
    // are on, and waits for it, since the process ends next.
    [[nodiscard]] platform::Result<void> restoreAtQuitAndWait();

private:
    using Operation = std::function<platform::Result<void>(platform::Platform&)>;
    void submit(const char16_t* what, Operation operation, Completion completion);

    platform::Platform& platform_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varomint
