#pragma once

#include "VaroMint_Pro/previews/cards/CachedDrawing.h"
#include "VaroMint_Pro/previews/cards/WindowThumbnailImage.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QWidget>

namespace varomint {

// Shows one WindowThumbnailImage and redraws only when a new one differs from it: a capture from
// its scaled copy, a placeholder or icon tile from a drawing kept until it changes. [main]
class WindowThumbnailView : public QWidget {
    Q_OBJECT

public:
    explicit WindowThumbnailView(QWidget* parent = nullptr);
    ~WindowThumbnailView() override;

    const WindowThumbnailImage& thumbnail() const { return thumbnail_; }
    // False when the thumbnail equals the one shown, which is then kept.
    bool setThumbnail(const WindowThumbnailImage& thumbnail);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct ShapeKey {
        WindowThumbnailImage::Content content = WindowThumbnailImage::Content::waitingForImage;
        double radius = 0;
        ColorScheme scheme = ColorScheme::light;
        bool operator==(const ShapeKey&) const = default;
    };
    struct MarksKey {
        WindowThumbnailImage thumbnail;
        ColorScheme scheme = ColorScheme::light;
        bool operator==(const MarksKey&) const = default;
    };

    WindowThumbnailImage thumbnail_;
    ThumbnailImageCache imageCache_;
    CachedDrawing<ShapeKey> shape_;
    CachedDrawing<MarksKey> marks_;
};

}  // namespace varomint
