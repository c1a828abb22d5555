#include "VaroMint_Pro/dock/icons/AppStateReaders.h"

#include "VaroMint_Pro/dock/icons/FrontmostAppReader.h"
#include "VaroMint_Pro/dock/icons/LaunchingAppReader.h"
#include "VaroMint_Pro/dock/icons/WindowStateReader.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"

namespace varomint {

AppStateReaders::AppStateReaders(quellarix::Quellarix& facade, const DockAppState& state,
                                 bool enableNotificationBadges, Cells cells, QObject* parent)
    : QObject(parent),
      windowState_(new WindowStateReader(facade,
                                         {.pid = state.pid,
                                          .bundleIdentifier = state.bundleIdentifier,
                                          .enableNotificationBadges = enableNotificationBadges,
                                          .tracksFrontWindow = state.windowID.has_value(),
                                          .boundWindowID = state.windowID},
                                         std::move(cells.windowSnapshot), this)),
      frontmost_(new FrontmostAppReader(facade, state.key, state.pid ? QSet<qint32>{*state.pid} : QSet<qint32>{},
                                        std::move(cells.isFocused), this)),
      launching_(new LaunchingAppReader(facade, state.key, std::move(cells.isLaunching), this)) {}

}  // namespace varomint
