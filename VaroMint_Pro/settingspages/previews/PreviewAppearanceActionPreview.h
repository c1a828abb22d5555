#pragma once

#include "VaroMint_Pro/previews/PreviewAction.h"

#include <QList>
#include <QWidget>

namespace varomint {

// A still picture of a card's window control buttons: the actions' glyphs in order, 6 points
// apart, coloured or grey, bare or in a frosted pill. [main]
class PreviewAppearanceActionPreview : public QWidget {
public:
    PreviewAppearanceActionPreview(QList<PreviewAction> actions, bool useMonochrome, bool usePillStyle,
                                   double buttonSize, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<PreviewAction> actions_;
    bool useMonochrome_;
    bool usePillStyle_;
    double buttonSize_;
};

}  // namespace varomint
