#pragma once

#include "VaroMint_Pro/dock/icons/ReaderWriteBack.h"
#include "VaroMint_Pro/dock/icons/WindowStateSnapshot.h"

#include <QObject>

namespace quellarix {
class Quellarix;
}

namespace varomint {

class FrontmostAppReader;
class LaunchingAppReader;
class WindowStateReader;
struct DockAppState;

// The three readers an application tile keeps in its background: its windows and badge,
// whether it is frontmost, whether the system reports it launching. [main]
class AppStateReaders : public QObject {
    Q_OBJECT

public:
    // The tile's cells, each written only when its value changes.
    struct Cells {
        ReaderWriteBack<WindowStateSnapshot>::Sink windowSnapshot;
        ReaderWriteBack<bool>::Sink isFocused;
        ReaderWriteBack<bool>::Sink isLaunching;
    };

    AppStateReaders(quellarix::Quellarix& facade, const DockAppState& state, bool enableNotificationBadges, Cells cells,
                    QObject* parent = nullptr);

    const WindowStateReader& windowState() const { return *windowState_; }
    const FrontmostAppReader& frontmost() const { return *frontmost_; }
    const LaunchingAppReader& launching() const { return *launching_; }

private:
    WindowStateReader* windowState_;
    FrontmostAppReader* frontmost_;
    LaunchingAppReader* launching_;
};

}  // namespace varomint
