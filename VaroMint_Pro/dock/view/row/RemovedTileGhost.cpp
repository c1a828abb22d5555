#include "VaroMint_Pro/dock/view/row/RemovedTileGhost.h"

#include <QPainter>

namespace varomint {

RemovedTileGhost::RemovedTileGhost(const QWidget& tile, DockPosition edge, QWidget* parent)
    : QWidget(parent), picture_(const_cast<QWidget&>(tile).grab()), edge_(edge),
      look_(TileTransitionLook::removal(edge, 0)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(tile.geometry());
}

void RemovedTileGhost::setProgress(double progress) {
    look_ = TileTransitionLook::removal(edge_, progress);
    update();
}

void RemovedTileGhost::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(look_.opacity);
    p.drawPixmap(look_.drawnFrame(QRectF(rect())), picture_, QRectF(picture_.rect()));
}

}  // namespace varomint
