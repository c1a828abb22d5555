#pragma once

#include "VaroMint_Pro/dock/view/edit/PinnedReorderDragGesture.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

class QGraphicsOpacityEffect;
class QWidget;

namespace varomint {

// Attaches the reorder drag to a tile widget: left-button presses, moves and releases on the
// tile or on any view inside it (the pointer lands on the innermost one) drive the gesture
// without being taken from their own handling, and the tile dims while it is dragged. Owned by
// the tile.
class PinnedReorderDragFilter : public QObject {
    Q_OBJECT

public:
    PinnedReorderDragFilter(QWidget* tile, DockKeyboardNavCoordinator* coordinator,
                            PinnedReorderDragGesture::Config config, PinnedReorderDragGesture::Callbacks callbacks,
                            std::function<void()> armHaptic = {});

    PinnedReorderDragGesture& gesture() { return gesture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOpacity();
    // The tile and every view inside it, also those added later.
    void watch(QWidget* widget);

    QPointer<QWidget> tile_;
    PinnedReorderDragGesture gesture_;
    bool pressed_ = false;
    QPointF pressGlobal_;
    QPointF lastGlobal_;  // a move handed on from an inner view to its parent comes again
    QPointer<QGraphicsOpacityEffect> dimming_;
};

}  // namespace varomint
