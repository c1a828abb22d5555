#pragma once

#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "VaroMint_Pro/dock/icons/AppStateIconFields.h"

namespace docklaunch_test {

// The tile fields of the fixture's Notes (`id`), pinned at `index` and not running yet.
inline varomint::AppStateIconFields pinnedNotesFields(const QString& id, int index) {
    varomint::AppStateIconFields f;
    f.state.id = f.state.key = f.state.bundleIdentifier = id;
    f.state.name = QStringLiteral("Notes");
    f.state.pinnedItem =
        varomint::DockItem(varomint::DockItem::App{.bundleIdentifier = id, .name = f.state.name});
    f.pinnedIndex = index;
    return f;
}

}  // namespace docklaunch_test
