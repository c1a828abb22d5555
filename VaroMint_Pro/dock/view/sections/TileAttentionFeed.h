#pragma once

#include "VaroMint_Pro/dock/motion/effects/IconAttentionEffects.h"

#include <QObject>
#include <QPointer>

namespace platform {
class Platform;
}

namespace varomint {

class DockIcon;
class MagnificationContainer;

// Gives a magnified dock tile its attention effects: the launch bounce while its application
// launches, the settle and wiggle when the launch ends, and a wiggle on each new wiggle
// session, added over the tile's magnification transform on its layer. Owned by the container.
// [main]
class TileAttentionFeed : public QObject {
    Q_OBJECT

public:
    TileAttentionFeed(MagnificationContainer& container, DockIcon& icon, platform::Platform& platform);

    const IconAttentionEffects& effects() const { return effects_; }
    // Reads the tile's launch bounce and wiggle session again.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<MagnificationContainer> container_;
    QPointer<DockIcon> icon_;
    IconAttentionEffects effects_;
};

}  // namespace varomint
