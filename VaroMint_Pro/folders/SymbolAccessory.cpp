#include "VaroMint_Pro/folders/SymbolAccessory.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QPainter>

#include <cmath>

namespace varomint {

SymbolAccessory::SymbolAccessory(QString symbolName, double pointSize, std::function<QColor()> color, QWidget* parent)
    : QWidget(parent), symbolName_(std::move(symbolName)), pointSize_(pointSize), color_(std::move(color)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int side = int(std::ceil(pointSize_));
    setFixedSize(side, side);
}

QSize SymbolAccessory::sizeHint() const {
    const int side = int(std::ceil(pointSize_));
    return {side, side};
}

void SymbolAccessory::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage image = platform::Platform::current().symbols().image(
        symbolName_, {.pointSize = pointSize_, .color = color_(), .scale = devicePixelRatioF()});
    p.drawImage(QRectF((width() - pointSize_) / 2, (height() - pointSize_) / 2, pointSize_, pointSize_), image);
}

}  // namespace varomint
