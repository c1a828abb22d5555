#pragma once

#include "VaroMint_Pro/previews/panel/PreviewActionFailure.h"

#include <functional>

namespace varomint {

class WindowPreviewPanelContent;

// What the window actions of a panel reach outside the panel: the full-size preview and the
// user's notice of an action that failed. An empty member does nothing.
struct PreviewPanelActionEnvironment {
    std::function<void(WindowPreviewPanelContent&)> hideFullSizePreview;
    std::function<void(const PreviewActionFailure&)> reportFailure;

    // The program's own: the panel's full-size preview and an alert on the main queue.
    static PreviewPanelActionEnvironment standard();
};

}  // namespace varomint
