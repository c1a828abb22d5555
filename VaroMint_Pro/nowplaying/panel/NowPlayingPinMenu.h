#pragma once

#include "VaroMint_Pro/nowplaying/panel/NowPlayingCardServices.h"
#include "VaroMint_Pro/settings/NowPlayingPanelMode.h"

#include <QList>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace varomint {

class MediaServiceProtocol;
class NowPlayingPinState;

struct NowPlayingPinMenuEntry {
    QString title;  // localized
    QString symbolName;
    std::function<void()> action;
};

// The entries of every card's pin menu as `state` stands now: the two pin entries while
// nothing is pinned, else the one unpin entry of the active mode. Pinning pins a card like the
// asking one (`mediaService`, `panelMode`, `services`).
QList<NowPlayingPinMenuEntry> nowPlayingPinMenuEntries(NowPlayingPinState& state, MediaServiceProtocol* mediaService,
                                                       NowPlayingPanelMode panelMode,
                                                       const NowPlayingCardServices& services);

// A context menu of `entries`, owned by `parent`.
QMenu* makeNowPlayingPinMenu(const QList<NowPlayingPinMenuEntry>& entries, QWidget* parent);

}  // namespace varomint
