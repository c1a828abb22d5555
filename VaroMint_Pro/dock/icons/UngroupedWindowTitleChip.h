#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/ui/ExactSizeFont.h"

#include <QWidget>

namespace varomint {

// The small dark capsule with a window's title that a tile standing for one window carries:
// one line, cut at its end, never wider than the icon. It takes no clicks. [main]
class UngroupedWindowTitleChip : public QWidget {
public:
    static constexpr double kHorizontalInset = 5;
    static constexpr double kVerticalInset = 1.5;
    static constexpr double kEdgeInset = 1.5;
    static constexpr double kBackgroundOpacity = 0.55;
    static constexpr double kIconSizeFraction = 0.22;

    // min(0.22 × the icon size, the adornment text size), kept within the adornment fonts' 9...18.
    static double fontSize(double iconSize, double textSize);
    static double maxWidth(double iconSize);
    // The chip over a tile: centred across it, against its top edge on a top dock and against its
    // bottom edge on every other.
    static QRectF frameIn(const QRectF& tile, const QSizeF& chip, DockPosition position);

    UngroupedWindowTitleChip(QString title, double iconSize, double textSize, QWidget* parent = nullptr);

    const QString& title() const { return title_; }
    double iconSize() const { return iconSize_; }
    double textSize() const { return textSize_; }
    // The title as drawn: elided to the room the icon leaves.
    QString shownText() const { return shownText_; }
    const ExactSizeFont& textFont() const { return font_; }
    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    double iconSize_;
    double textSize_;
    QString shownText_;
    ExactSizeFont font_;
    QSize size_;
};

}  // namespace varomint
