#pragma once

#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/panels/AppIconContextAction.h"

#include <QList>
#include <QString>

#include <optional>

namespace varomint {

// Which sections and rows an application's actions panel shows, and in which order, decided
// from what the panel knows when it is built. The drawing and the actions belong to the panel.
struct AppActionsPanelRows {
    enum class Row {
        removePinnedItem,
        pinToggle,
        hideFromDock,
        windowGrouping,
        reveal,
        focusMedia,
        extra,
        hide,
        minimizeAll,
        bringHere,
        moveToDesktop,
        expose,
        closeAll,
        browseCommands,
        relaunch,
        quit,
    };
    struct Entry {
        Row row;
        QString title;   // empty, as the symbol: the row draws its own (move to desktop)
        QString symbol;
        bool isDestructive = false;
        QString extraId;  // the caller's id of an extra row
        bool operator==(const Entry&) const = default;
    };
    struct Section {
        enum class Kind { dock, extra, windowActions, commands, browse, windows, quit };
        Kind kind;
        std::optional<QString> header;
        QList<Entry> entries;
    };

    // What the panel reads when it is built.
    struct Inputs {
        DockAppState state;
        bool applicationIsPinned = false;  // appIsPinned
        bool windowsUngrouped = false;     // the bundle identifier is in "ungroupedWindowApps"
        bool hasWindows = false;
        bool allWindowsHidden = false;
        bool allWindowsMinimized = false;
        bool hasApplicationURL = false;     // the workspace finds the application
        bool canFocusMedia = false;         // a media service and a scriptable player
        bool appExposeAvailable = false;    // the system Dock's item, else the window manager's overview
        bool hasBundleURL = false;          // the running application's
        qsizetype windowPreviewCount = 0;
        qsizetype commandCount = 0;         // the command rows to show
        bool commandsArePinned = false;     // they are the pinned commands, not the most used
        QString revealTitle;                // the file manager's reveal command
        QList<AppIconContextAction> extraActions;
    };

    static QList<Section> of(const Inputs& in);

    // Whether the tile's application is pinned directly in the profile (app groups are not
    // looked into), by the key of the item the process stands for, else the tile's key.
    static bool appIsPinned(const DockAppState& state, const DockConfiguration& profile);
};

}  // namespace varomint
