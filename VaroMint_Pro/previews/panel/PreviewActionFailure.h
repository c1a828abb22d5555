#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"

#include <QString>
#include <QtGlobal>

namespace varomint {

// A window action from a preview panel that could not be done: which action, on which window,
// and the reason as the window library or the service put it.
struct PreviewActionFailure {
    PreviewAction action = PreviewAction::focus;
    qint64 windowId = 0;
    QString reason;

    bool operator==(const PreviewActionFailure&) const = default;
};

}  // namespace varomint
