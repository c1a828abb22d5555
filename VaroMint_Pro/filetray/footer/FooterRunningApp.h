#pragma once

#include "VaroMint_Pro/dockmodel/DockAppState.h"

namespace varomint {

// One application of the open apps page; identified by its state's id.
struct FooterRunningApp {
    DockAppState state;
    const QString& id() const { return state.id; }
    bool operator==(const FooterRunningApp&) const = default;
};

}  // namespace varomint
