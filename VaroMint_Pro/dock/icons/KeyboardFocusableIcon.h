#pragma once

#include "VaroMint_Pro/dock/icons/KeyboardFocusEffect.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace varomint {

class DockNavController;

// Puts a tile of the dock view's pinned or running section in the keyboard navigation's look:
// names the tile by its icon id (what the scroll row centres), draws it dimmed or grey as the
// navigation asks and stacks the focused one above its neighbours. It decorates the tile
// rather than wrapping it, so a raised tile is not cut off at a wrapper's edge. Owned by the
// tile. [main]
class KeyboardFocusableIcon : public QObject {
    Q_OBJECT

public:
    KeyboardFocusableIcon(const QString& iconId, int index, bool isPreviewable, DockNavController* controller,
                          double iconSize, QWidget* tile);

    const QString& iconId() const { return iconId_; }
    double iconSize() const { return iconSize_; }
    QWidget* tile() const { return tile_; }
    KeyboardFocusEffect& effect() { return effect_; }

private:
    void applyLook();

    QString iconId_;
    double iconSize_;
    QPointer<QWidget> tile_;
    KeyboardFocusEffect effect_;
};

}  // namespace varomint
