#pragma once

#include "VaroMint_Pro/settingsvalues/PreviewAction.h"

#include <QList>
#include <QRectF>
#include <QWidget>

namespace varomint {

// A still picture of a card's window control buttons: the actions' glyphs in order, 6 points
// apart, coloured or grey, bare or in a frosted pill. [main]
class PreviewAppearanceActionPreview : public QWidget {
    Q_OBJECT

public:
    PreviewAppearanceActionPreview(QList<PreviewAction> actions, bool useMonochrome, bool usePillStyle,
                                   double buttonSize, QWidget* parent = nullptr);

    static constexpr double kSpacing = 6;
    static constexpr double kPillSidePadding = 8;
    static constexpr double kPillVerticalPadding = 4;

    QSize sizeHint() const override;
    // The rectangle of each glyph, in `actions` order, within the widget.
    QList<QRectF> glyphRects() const;
    // The pill around the glyphs; empty without pill style.
    QRectF pillRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<PreviewAction> actions_;
    bool useMonochrome_;
    bool usePillStyle_;
    double buttonSize_;
};

}  // namespace varomint
