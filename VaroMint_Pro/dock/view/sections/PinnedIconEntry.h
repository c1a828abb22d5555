#pragma once

#include "VaroMint_Pro/dockmodel/DockIconModel.h"

#include <QtGlobal>

namespace varomint {

// One pinned slot as the section builders see it: the model and its position in the resolved
// pinned list, zone boundaries and anchors counted. Profile editing addresses slots by it.
struct PinnedIconEntry {
    DockIconModel icon;
    qsizetype index = 0;

    bool operator==(const PinnedIconEntry&) const = default;
};

}  // namespace varomint
