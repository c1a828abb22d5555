#pragma once

#include "Quellarix/model/CapturedWindow.h"

#include <QtGlobal>

#include <cstddef>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace quellarix {

// Hashes a window by its id alone, and also a bare id, so a set can be searched by id.
struct WindowIdHash {
    using is_transparent = void;
    std::size_t operator()(const CapturedWindow& w) const noexcept { return std::hash<quint32>{}(w.id); }
    std::size_t operator()(quint32 id) const noexcept { return std::hash<quint32>{}(id); }
};

// A window's identity (id, pid, element); a bare id matches every window with that id.
struct WindowIdentityEqual {
    using is_transparent = void;
    bool operator()(const CapturedWindow& a, const CapturedWindow& b) const noexcept { return a == b; }
    bool operator()(quint32 id, const CapturedWindow& w) const noexcept { return id == w.id; }
    bool operator()(const CapturedWindow& w, quint32 id) const noexcept { return id == w.id; }
};

// A set of windows under the model's identity. Windows with one id but another process or
// element are distinct members; inserting an equal window keeps the stored one.
using WindowSet = std::unordered_set<CapturedWindow, WindowIdHash, WindowIdentityEqual>;

// The first window with `id`, or null.
inline const CapturedWindow* findWindow(const WindowSet& set, quint32 id) {
    const auto it = set.find(id);
    return it == set.end() ? nullptr : &*it;
}

// Runs `change` on a member where it stands. It must keep the member's identity (id, pid,
// element), which is all hash and equality read, so the set stays valid without taking the
// member out and back in.
template <typename Change>
void changeInPlace(WindowSet& /*owner*/, const CapturedWindow& member, Change&& change) {
    auto& window = const_cast<CapturedWindow&>(member);
    const auto identity = [](const CapturedWindow& w) { return std::tuple(w.id, w.ownerPID, w.axElement); };
    const auto before = identity(window);
    std::forward<Change>(change)(window);
    Q_ASSERT(identity(window) == before);
}

// Removes every window with `id`; true when one was there.
inline bool eraseWindows(WindowSet& set, quint32 id) {
    bool erased = false;
    for (auto it = set.find(id); it != set.end(); it = set.find(id)) {
        set.erase(it);
        erased = true;
    }
    return erased;
}

}  // namespace quellarix
