#pragma once

#include "Platform/capture/ShareableContent.h"

#include <memory>

namespace platform {
class Executor;
}

namespace platform::sim {

class Desktop;

// ScreenCaptureKit's shareable content, derived from the simulated window model. The
// completion runs on the queue "platform.sim.events"; without the screen-capture grant it
// fails with Error::notPermitted(). Fault point "shareableContent.get" (hang: never answers).
class SimShareableContent final : public ShareableContent {
public:
    SimShareableContent(Desktop& desktop, Executor& executor);

    void getShareableContent(bool excludeDesktopWindows, bool onScreenWindowsOnly,
                             Cb<Result<SCShareableContentInfo>> completion) override;

private:
    Desktop& desktop_;
    Executor& executor_;
};

}  // namespace platform::sim
