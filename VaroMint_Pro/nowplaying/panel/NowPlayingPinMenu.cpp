#include "VaroMint_Pro/nowplaying/panel/NowPlayingPinMenu.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "Quellarix/spaces/SkyLightSpaceOperator.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPinState.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

namespace varomint {

namespace {

QString menuText(QStringView english) { return localizedText(english, u"Now playing context menu action"); }

}  // namespace

QList<NowPlayingPinMenuEntry> nowPlayingPinMenuEntries(NowPlayingPinState& state, MediaServiceProtocol* mediaService,
                                                       NowPlayingPanelMode panelMode,
                                                       const NowPlayingCardServices& services) {
    QPointer<NowPlayingPinState> pinState(&state);
    QPointer<MediaServiceProtocol> service(mediaService);
    const auto pin = [pinState, service, panelMode, services](NowPlayingPinState::Mode mode) {
        return [pinState, service, panelMode, services, mode] {
            if (pinState) pinState->pin(mode, service.data(), panelMode, services);
        };
    };
    const auto unpin = [pinState] {
        if (pinState) pinState->unpin();
    };
    const std::optional<NowPlayingPinState::Mode> active = state.activeMode();
    if (!active) {
        QList<NowPlayingPinMenuEntry> entries{
            {menuText(u"Pin on Screen"), QStringLiteral("pin.fill"), pin(NowPlayingPinState::Mode::screen)}};
        // A card reaches the lock screen only in a space of its own; without spaces it would never show.
        if (quellarix::SkyLightSpaceOperator::spacesAvailable())
            entries.append({menuText(u"Pin to Lock Screen"), QStringLiteral("lock.fill"),
                            pin(NowPlayingPinState::Mode::lockScreen)});
        return entries;
    }
    if (*active == NowPlayingPinState::Mode::screen)
        return {{menuText(u"Unpin from Screen"), QStringLiteral("pin.slash.fill"), unpin}};
    return {{menuText(u"Unpin from Lock Screen"), QStringLiteral("pin.slash.fill"), unpin}};
}

QMenu* makeNowPlayingPinMenu(const QList<NowPlayingPinMenuEntry>& entries, QWidget* parent) {
    auto* menu = new QMenu(parent);
    const platform::Symbols& symbols = platform::Platform::current().symbols();
    for (const NowPlayingPinMenuEntry& entry : entries) {
        const QImage symbol = symbols.image(entry.symbolName, {.pointSize = 16, .scale = menu->devicePixelRatioF()});
        QAction* action = menu->addAction(QIcon(QPixmap::fromImage(symbol)), entry.title);
        QObject::connect(action, &QAction::triggered, menu, entry.action);
    }
    return menu;
}

}  // namespace varomint
