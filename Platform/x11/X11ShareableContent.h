#pragma once

#include "Platform/capture/ShareableContent.h"

#include <memory>

namespace platform {
class Executor;
}

namespace platform::x11 {

class X11Session;

// Shareable content from the managed windows; the completion runs on a global queue.
class X11ShareableContent final : public ShareableContent {
public:
    X11ShareableContent(std::shared_ptr<X11Session> session, Executor& executor);
    void getShareableContent(bool excludeDesktopWindows, bool onScreenWindowsOnly,
                             Cb<Result<SCShareableContentInfo>> completion) override;

private:
    const std::shared_ptr<X11Session> session_;
    Executor& executor_;
};

}  // namespace platform::x11
