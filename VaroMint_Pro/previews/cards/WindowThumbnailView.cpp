#include "VaroMint_Pro/previews/cards/WindowThumbnailView.h"

#include <QPainter>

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
    drawing_.paint(painter, size(), DrawingKey{thumbnail_, systemColorScheme()},
                   [this](QPainter& p, const QRectF&) { thumbnail_.paint(p, QRectF(rect())); });
}

}  // namespace varomint
