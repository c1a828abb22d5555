#pragma once

namespace varomint {

class PanelCoordinator;
class ScreenCoordinator;
class PreviewService;
class WindowSwitcherController;

// What script commands reach of the running program beyond the process-wide services; the
// application delegate is the one implementation. A command given no host answers "VaroMint Pro
// is not initialized yet." where it needs one. [main]
class ScriptingHost {
public:
    virtual ~ScriptingHost() = default;

    // The running dock's screen coordinator; none before onboarding is done or once stopped.
    virtual ScreenCoordinator* windowsManager() const = 0;
    virtual WindowSwitcherController& windowSwitcherController() = 0;
    virtual PreviewService& varoMintService() = 0;
    // The shared panel every transient surface shows in.
    virtual PanelCoordinator& panels() = 0;
};

}  // namespace varomint
