#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dock/interaction/IconGestureAction.h"

#include <functional>

namespace varomint {

// Carries out a tile's gesture or middle-click action on its running application. Actions that
// need a service the dock does not have yet are logged and dropped.
struct IconGesturePerformer {
    static void perform(const platform::RunningApplicationRef& app, const std::function<void()>& showPreviews,
                        IconGestureAction action);
};

}  // namespace varomint
