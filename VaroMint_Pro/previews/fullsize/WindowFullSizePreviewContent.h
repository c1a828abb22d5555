#pragma once

#include <QImage>
#include <QSizeF>
#include <QWidget>

#include <optional>

namespace varomint {

// The full-size image of a window: fitted, at the window's aspect ratio, centred in a frame of
// exactly the window's size; clear without an image.
class WindowFullSizePreviewContent : public QWidget {
    Q_OBJECT

public:
    WindowFullSizePreviewContent(std::optional<QImage> image, QSizeF windowSize, QWidget* parent = nullptr);

    const std::optional<QImage>& image() const { return image_; }
    QSizeF windowSize() const { return windowSize_; }
    // Where the image is drawn within `bounds`.
    static QRectF imageRect(QSizeF windowSize, const QRectF& bounds);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QImage> image_;
    QSizeF windowSize_;
};

}  // namespace varomint
