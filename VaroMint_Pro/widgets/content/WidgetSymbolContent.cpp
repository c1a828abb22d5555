#include "VaroMint_Pro/widgets/content/WidgetSymbolContent.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace varomint {

WidgetSymbolContent::WidgetSymbolContent(QString typeId, QString symbol, QString name, bool isVertical,
                                         QWidget* parent)
    : QWidget(parent),
      typeId_(std::move(typeId)),
      symbol_(std::move(symbol)),
      name_(std::move(name)),
      isVertical_(isVertical) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void WidgetSymbolContent::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = systemColorScheme();
    const QRectF r = rect();
    const double across = isVertical_ ? r.width() : r.height();
    const double along = isVertical_ ? r.height() : r.width();
    // A one-slot tile has room for the symbol alone; a longer one names the widget beside it.
    const bool named = along >= across * 1.8 && !name_.isEmpty();
    const double side = across * (named ? 0.46 : 0.52);
    QRectF symbolRect(0, 0, side, side);
    if (!named) {
        symbolRect.moveCenter(r.center());
        DockItemIcon::paintSymbol(p, symbol_, symbolRect, primaryColor(scheme));
        return;
    }
    // The name shrinks a little to fit before it is cut short.
    const double room = isVertical_ ? r.width() - 4 : along - side - across * 0.16 - across * 0.3;
    double points = std::max(8.0, across * 0.22);
    QFont font = systemFontOfSize(points, QFont::DemiBold);
    while (points > std::max(7.0, across * 0.15) && QFontMetricsF(font).horizontalAdvance(name_) > room) {
        points -= 0.5;
        font = systemFontOfSize(points, QFont::DemiBold);
    }
    const QFontMetricsF metrics(font);
    if (isVertical_) {
        // Symbol above the name, both centred across the tile.
        const double textHeight = metrics.height();
        const double total = side + across * 0.1 + textHeight;
        symbolRect.moveCenter({r.center().x(), r.center().y() - total / 2 + side / 2});
        DockItemIcon::paintSymbol(p, symbol_, symbolRect, primaryColor(scheme));
        const QRectF text(r.left() + 2, symbolRect.bottom() + across * 0.1, r.width() - 4, textHeight);
        p.setFont(font);
        p.setPen(secondaryColor(scheme));
        p.drawText(text, Qt::AlignCenter, metrics.elidedText(name_, Qt::ElideRight, text.width()));
        return;
    }
    const double gap = across * 0.16;
    const double textWidth = std::min(metrics.horizontalAdvance(name_), room);
    const double total = side + gap + textWidth;
    symbolRect.moveCenter({r.center().x() - total / 2 + side / 2, r.center().y()});
    DockItemIcon::paintSymbol(p, symbol_, symbolRect, primaryColor(scheme));
    const QRectF text(symbolRect.right() + gap, r.top(), textWidth, r.height());
    p.setFont(font);
    p.setPen(secondaryColor(scheme));
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, metrics.elidedText(name_, Qt::ElideRight, text.width()));
}

}  // namespace varomint
