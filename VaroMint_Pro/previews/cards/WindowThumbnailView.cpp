#include "VaroMint_Pro/previews/cards/WindowThumbnailView.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

WindowThumbnailView::WindowThumbnailView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

WindowThumbnailView::~WindowThumbnailView() = default;

bool WindowThumbnailView::setThumbnail(const WindowThumbnailImage& thumbnail) {
    if (thumbnail == thumbnail_) return false;
    thumbnail_ = thumbnail;
    setAccessibleName(thumbnail_.showsBadge() ? label(*thumbnail_.inactiveState) : QString());
    update();
    return true;
}

void WindowThumbnailView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (thumbnail_.content() == WindowThumbnailImage::Content::image) {
        thumbnail_.paint(painter, QRectF(rect()), &imageCache_);
        return;
    }
    const QRectF box = thumbnail_.imageBox(QRectF(rect()));
    if (box.isEmpty()) return;
    const ColorScheme scheme = systemColorScheme();
    // The placeholder's rounded shape is alike along its middle: drawn at its smallest and
    // stretched, on whole pixels so that the copy is not resampled.
    const double scale = std::max(1.0, devicePixelRatioF());
    const QPointF at(std::round(box.left() * scale) / scale, std::round(box.top() * scale) / scale);
    const int reach = int(std::ceil(thumbnail_.imageRadius)) + 2;
    painter.translate(at);
    shape_.paintStretched(painter, box.size().toSize(), reach,
                          ShapeKey{thumbnail_.content(), thumbnail_.imageRadius, scheme},
                          [this](QPainter& p, const QRectF& area) {
                              p.setRenderHint(QPainter::Antialiasing);
                              thumbnail_.paintPlaceholderShape(p, area);
                          });
    painter.translate(-at);
    marks_.paint(painter, size(), MarksKey{thumbnail_, scheme}, [this](QPainter& p, const QRectF& area) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        thumbnail_.paintMarks(p, thumbnail_.imageBox(area));
    });
}

}  // namespace varomint
