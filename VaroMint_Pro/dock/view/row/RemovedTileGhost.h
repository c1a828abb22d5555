#pragma once

#include "VaroMint_Pro/dock/view/row/TileTransitionLook.h"

#include <QPixmap>
#include <QWidget>

namespace varomint {

// What a running tile that left the row showed, drawn where it stood while it fades out toward
// the dock edge; the pointer passes through it. [main]
class RemovedTileGhost : public QWidget {
    Q_OBJECT

public:
    RemovedTileGhost(const QWidget& tile, DockPosition edge, QWidget* parent);

    const TileTransitionLook& look() const { return look_; }
    void setProgress(double progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    DockPosition edge_;
    TileTransitionLook look_;
};

}  // namespace varomint
