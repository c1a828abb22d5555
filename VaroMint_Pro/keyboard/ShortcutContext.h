#pragma once

#include "Platform/core/Types.h"

namespace platform {
class ShortcutStore;
}

namespace varomint {

class Defaults;

// What the keyboard shortcut rules work on: the settings, the global shortcut store and the
// process's shortcut-changed hook, run after each change of a stored shortcut.
struct ShortcutContext {
    const Defaults& defaults;
    platform::ShortcutStore& store;
    platform::Cb<> shortcutsDidChange;

    void didChange() const {
        if (shortcutsDidChange) shortcutsDidChange();
    }
};

}  // namespace varomint
