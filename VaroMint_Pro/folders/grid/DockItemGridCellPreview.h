#pragma once

#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace varomint {

// The hover preview beside a grid cell: a 260 pt square showing the file's thumbnail fitted
// with its aspect kept, or a small progress indicator while there is none.
class DockItemGridCellPreview : public QWidget {
    Q_OBJECT

public:
    static constexpr double kSide = 260;
    static constexpr double kArrowGap = 6;
    static constexpr double kFadeSeconds = 0.15;

    explicit DockItemGridCellPreview(QWidget* parent = nullptr);

    void setThumbnail(const std::optional<QImage>& thumbnail);
    const std::optional<QImage>& thumbnail() const { return thumbnail_; }
    // How far the thumbnail has faded in over the progress indicator (0 to 1).
    double thumbnailOpacity() const { return opacity_.value(); }
    // Beside `anchor` (a global rectangle), on its trailing side, or on its leading side when
    // the trailing side has no room on the screen `available` (global coordinates).
    void placeBeside(const QRect& anchor, const QRect& available);
    static QPoint originBeside(const QRect& anchor, QSize size, const QRect& available);
    // Where the thumbnail is drawn: fitted into the square, aspect kept, centred.
    static QRectF fittedRect(QSizeF image, double side);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QImage> thumbnail_;
    AnimatedValue opacity_;
};

}  // namespace varomint
