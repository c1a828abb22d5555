#include "VaroMint_Pro/systemwidgets/drawer/DrawerSymbolFrame.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

DrawerSymbolFrame::DrawerSymbolFrame(QString symbolName, double side, std::function<QColor()> color, QWidget* parent)
    : QWidget(parent), symbolName_(std::move(symbolName)), side_(side), color_(std::move(color)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
}

DrawerSymbolFrame::DrawerSymbolFrame(QImage image, double side, std::optional<double> clipRadius, QWidget* parent)
    : QWidget(parent), image_(std::move(image)), side_(side), clipRadius_(clipRadius) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
}

QSize DrawerSymbolFrame::sizeHint() const {
    const int side = int(std::ceil(side_));
    return {side, side};
}

void DrawerSymbolFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF frame(0, 0, side_, side_);
    if (!image_.isNull()) {
        if (clipRadius_) {
            QPainterPath clip;
            clip.addRoundedRect(frame, *clipRadius_, *clipRadius_);
            p.setClipPath(clip);
        }
        // Scaled to fill the square, the overflow cut off.
        const QSizeF size = QSizeF(image_.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF(frame.center() - QPointF(size.width() / 2, size.height() / 2), size), image_);
        return;
    }
    const double size = std::min(kSymbolSize, side_);
    const QImage symbol = platform::Platform::current().symbols().image(
        symbolName_, {.pointSize = size, .color = color_ ? color_() : QColor(Qt::black), .scale = devicePixelRatioF()});
    p.drawImage(QRectF((side_ - size) / 2, (side_ - size) / 2, size, size), symbol);
}

}  // namespace varomint
