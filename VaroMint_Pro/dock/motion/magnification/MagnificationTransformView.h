#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTransform>

class QWidget;

namespace varomint {

class MagnificationTransforms;

// Draws a flexible tile (a separator, say) as its magnification says: its surface's drawing is
// scaled from the edge facing the screen edge, tilted, turned, nudged and lifted by the render
// copies of `transforms`, and repainted only when one of them moves. An ease to rest springs
// back instead of jumping. The drawing reaches past the surface, so its parent must leave room
// for it (Qt clips to the parent). Main thread.
class MagnificationTransformView : public QObject {
    Q_OBJECT

public:
    // The response of the spring an ease to rest returns with.
    static constexpr double kRestResponse = 0.28;

    MagnificationTransformView(MagnificationTransforms& transforms, DockPosition dockPosition, QWidget* surface);
    ~MagnificationTransformView() override;

    void setDockPosition(DockPosition dockPosition);
    // The transform the surface is drawn with now, in its own coordinates.
    QTransform currentTransform() const;
    QRectF drawnRect() const;
    bool isEasing() const { return rest_.isRunning(); }

private:
    struct Drawn {
        double scale = 1, nudge = 0, tilt = 0, bounceOffset = 0, bounceRotation = 0;
    };
    Drawn target() const;
    void follow();
    void redraw();

    MagnificationTransforms& transforms_;
    DockPosition dockPosition_;
    QPointer<QWidget> surface_;
    Drawn drawn_;
    int easeSession_ = 0;
    bool nearest_ = false;
    Animation rest_;
};

}  // namespace varomint
