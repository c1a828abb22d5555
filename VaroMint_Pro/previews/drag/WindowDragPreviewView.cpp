#include "VaroMint_Pro/previews/drag/WindowDragPreviewView.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {

constexpr double kLargeTitlePointSize = 34;
constexpr QLatin1StringView kPlaceholderSymbol{"macwindow"};

}  // namespace

WindowDragPreviewView::WindowDragPreviewView(std::optional<QImage> image, double cornerRadius, QWidget* parent)
    : QWidget(parent), image_(std::move(image)), cornerRadius_(cornerRadius) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WindowDragPreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = rect();
    QPainterPath clip;
    clip.addRoundedRect(bounds, cornerRadius_, cornerRadius_);
    painter.setClipPath(clip);
    if (image_ && !image_->isNull()) {
        painter.drawImage(bounds, *image_);
        return;
    }
    const ColorScheme scheme = systemColorScheme();
    QPainterPath card;
    card.addRoundedRect(bounds, kPlaceholderCornerRadius, kPlaceholderCornerRadius);
    painter.fillPath(card, materialFill(DockBackgroundMaterial::ultraThin, scheme));
    const double ratio = devicePixelRatioF();
    const QImage symbol = platform::Platform::current().symbols().image(
        kPlaceholderSymbol, {.pointSize = kLargeTitlePointSize, .color = secondaryColor(scheme), .scale = ratio});
    const QSizeF size(kLargeTitlePointSize, kLargeTitlePointSize);
    painter.drawImage(QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size), symbol);
}

}  // namespace varomint
