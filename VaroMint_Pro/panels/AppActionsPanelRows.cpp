#include "VaroMint_Pro/panels/AppActionsPanelRows.h"

#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/core/LocalizedText.h"


namespace varomint {

namespace {

using Row = AppActionsPanelRows::Row;
using Entry = AppActionsPanelRows::Entry;
using Section = AppActionsPanelRows::Section;

QString tr(const char* text, const char* comment) {
    return localizedText(QString::fromUtf8(text), QString::fromUtf8(comment));
}

QList<Entry> dockRows(const AppActionsPanelRows::Inputs& in) {
    const DockAppState& s = in.state;
    QList<Entry> rows;
    const QString remove = tr("Remove from Dock", "Action to unpin app from dock");
    if (s.pinnedItem) {
        rows << Entry{Row::removePinnedItem, remove, QStringLiteral("minus.circle")};
    } else if (in.applicationIsPinned) {
        rows << Entry{Row::pinToggle, remove, QStringLiteral("minus.circle")};
    } else {
        rows << Entry{Row::pinToggle, tr("Keep in Dock", "Action to pin app to dock"), QStringLiteral("plus.circle")};
    }
    const bool hasBundle = !s.bundleIdentifier.isEmpty();
    if (!s.pinnedItem && !in.applicationIsPinned && hasBundle)
        rows << Entry{Row::hideFromDock, tr("Don't Show in Dock", "Action to hide running app from dock"),
                      QStringLiteral("eye.slash")};
    if (s.runningApp && hasBundle && (s.pinnedItem || !in.applicationIsPinned)) {
        rows << (in.windowsUngrouped
                     ? Entry{Row::windowGrouping, tr("Group Windows", "Action to show this app's windows as one dock icon"),
                             QStringLiteral("rectangle.stack")}
                     : Entry{Row::windowGrouping,
                             tr("Ungroup Windows", "Action to show each of this app's windows as its own dock icon"),
                             QStringLiteral("rectangle.split.2x1")});
    }
    if (hasBundle && in.hasApplicationURL) {
        rows << Entry{Row::reveal, in.revealTitle, QStringLiteral("folder")};
        if (in.canFocusMedia)
            rows << Entry{Row::focusMedia, tr("Focus Media", "Action to focus media playback from this app"),
                          QStringLiteral("music.note")};
    }
    return rows;
}

QList<Entry> windowActionRows(const AppActionsPanelRows::Inputs& in) {
    QList<Entry> rows;
    rows << (in.allWindowsHidden ? Entry{Row::hide, tr("Unhide", "Action to unhide app"), QStringLiteral("eye")}
                                 : Entry{Row::hide, tr("Hide", "Action to hide app"), QStringLiteral("eye.slash")});
    if (!in.hasWindows) return rows;
    rows << (in.allWindowsMinimized
                 ? Entry{Row::minimizeAll, tr("Restore All", "Action to restore all minimized windows"),
                         QStringLiteral("arrow.up.to.line")}
                 : Entry{Row::minimizeAll, tr("Minimize All", "Action to minimize all windows"),
                         QStringLiteral("arrow.down.to.line")});
    rows << Entry{Row::bringHere,
                  tr("Bring All Windows Here", "Action to move all app windows to the current desktop and display"),
                  QStringLiteral("macwindow.on.rectangle")};
    rows << Entry{Row::moveToDesktop, {}, {}};  // the row of its own, with its own title
    if (in.appExposeAvailable)
        rows << Entry{Row::expose, tr("Show Exposé", "Action to show App Exposé"), QStringLiteral("rectangle.3.group")};
    rows << Entry{Row::closeAll, tr("Close All Windows", "Action to close all windows"), QStringLiteral("xmark.rectangle")};
    return rows;
}

}  // namespace

QList<Section> AppActionsPanelRows::of(const Inputs& in) {
    QList<Section> sections;
    sections << Section{Section::Kind::dock, std::nullopt, dockRows(in)};
    if (!in.extraActions.isEmpty()) {
        Section extra{Section::Kind::extra, std::nullopt, {}};
        for (const AppIconContextAction& a : in.extraActions)
            extra.entries << Entry{Row::extra, a.title, a.iconName, a.isDestructive, a.id};
        sections << extra;
    }
    if (!in.state.runningApp) return sections;
    sections << Section{Section::Kind::windowActions, std::nullopt, windowActionRows(in)};
    if (in.state.pid && in.commandCount > 0)
        sections << Section{Section::Kind::commands,
                            in.commandsArePinned ? tr("Pinned Commands", "Section header for pinned menu commands")
                                                 : tr("Recent Commands", "Section header for recently used menu commands"),
                            {}};
    if (in.state.pid)
        sections << Section{Section::Kind::browse, std::nullopt,
                            {Entry{Row::browseCommands, tr("Browse Commands", "Action to browse app menu bar commands"),
                                   QStringLiteral("text.page.badge.magnifyingglass")}}};
    // One window of an unbound application is the application itself: no list for it.
    if (in.windowPreviewCount >= 2 || (in.windowPreviewCount == 1 && in.state.windowID))
        sections << Section{Section::Kind::windows, tr("Windows", "Section header for per-window actions"), {}};
    Section quit{Section::Kind::quit, std::nullopt, {}};
    if (in.hasBundleURL)
        quit.entries << Entry{Row::relaunch, tr("Relaunch", "Action to quit and relaunch app"),
                              QStringLiteral("arrow.trianglehead.clockwise")};
    quit.entries << Entry{Row::quit, tr("Quit", "Action to quit app"), QStringLiteral("xmark.app")};
    sections << quit;
    return sections;
}

bool AppActionsPanelRows::appIsPinned(const DockAppState& state, const DockConfiguration& profile) {
    QString key = state.key;
    if (state.runningApp) {
        if (const std::optional<DockItem> item = AppRuntimeIdentity::representation(state.runningApp, state.name, false))
            if (const std::optional<QString> k = item->appKey()) key = *k;
    }
    for (const DockItem& item : profile.pinnedItems)
        if (item.appKey() == key) return true;
    return false;
}

}  // namespace varomint
