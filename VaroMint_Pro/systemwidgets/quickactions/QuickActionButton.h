#pragma once

#include "VaroMint_Pro/dockmodel/ActionButtonItem.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QColor>
#include <QSizeF>
#include <QWidget>

namespace varomint {

// One pinned button of the quick actions tile: its symbol, accent-coloured while hovered, on an
// optional faint rounded fill, clipped to the rounded rectangle the tile's size gives. It draws
// only; the tile decides what the pointer is on and what a click does. [main]
class QuickActionButton : public QWidget {
    Q_OBJECT

public:
    static constexpr double kHoverSeconds = 0.15;

    // `tileSize` chooses the corner radius and the symbol scale.
    QuickActionButton(ActionButtonItem item, QSizeF tileSize, bool showBackgrounds, QWidget* parent = nullptr);

    const ActionButtonItem& item() const { return item_; }
    bool isHovered() const { return hovered_; }
    void setHovered(bool hovered);
    // 0 at rest, 1 hovered; between the two while the change eases out.
    double hoverProgress() const { return hover_.value(); }

    // `sfSymbol`, or "questionmark" when it is empty.
    QString symbolName() const;
    double cornerRadius() const;
    // The square the symbol fills before its own scale, and as drawn with it.
    double symbolSide() const;
    double drawnSymbolSide() const { return symbolSide() * item_.iconScale.value_or(1.0); }
    // The icon's colour (primary when it has none), going over to the accent as it is hovered.
    QColor symbolColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ActionButtonItem item_;
    const QSizeF tileSize_;
    const bool showBackgrounds_;
    bool hovered_ = false;
    AnimatedValue hover_;
};

}  // namespace varomint
