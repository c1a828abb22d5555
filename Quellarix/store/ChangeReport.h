#pragma once

#include "Quellarix/store/WindowSet.h"

#include <unordered_set>

namespace quellarix {

// What one store change did.
struct ChangeReport {
    WindowSet added;
    std::unordered_set<quint32> removed;
    WindowSet modified;

    static const ChangeReport& empty();
    bool hasChanges() const { return !added.empty() || !removed.empty() || !modified.empty(); }
};

}  // namespace quellarix
