#pragma once

#include "VaroMint_Pro/ui/background/BackgroundImageCache.h"

#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <optional>

namespace varomint {

// A user's image laid over a background: filled to the frame keeping its aspect ratio, scaled
// about the centre by `scale`, at `opacity`. Nothing while there is no image. The file is read
// when the overlay is first shown and again only when the path changes. Takes no pointer
// events. [main]
class BackgroundImageOverlay : public QWidget {
    Q_OBJECT

public:
    BackgroundImageOverlay(std::optional<QString> path, double opacity, double scale, QWidget* parent = nullptr);

    void setPath(std::optional<QString> path);
    void setOpacity(double opacity);
    void setScale(double scale);
    // The caller's clip: a continuous rounded rectangle of the overlay's frame; none by default,
    // so that what reaches beyond is cut only by the frame.
    void setClipCornerRadius(std::optional<double> radius);
    const BackgroundImageCache& cache() const { return cache_; }

    // Where an image of `imageSize` lands: the aspect fill of `frame`, scaled about its centre.
    static QRectF imageRect(QSizeF imageSize, const QRectF& frame, double scale);
    // Draws the image as the overlay does; what reaches beyond `frame` is left to the painter's clip.
    static void paint(QPainter& painter, const QRectF& frame, const QImage& image, double opacity, double scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::optional<QString> path_;
    double opacity_;
    double scale_;
    std::optional<double> clipRadius_;
    bool shown_ = false;
    BackgroundImageCache cache_;
};

}  // namespace varomint
