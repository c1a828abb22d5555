#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerSymbolButton.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPainter>

#include <cmath>

namespace varomint {

DrawerSymbolButton::DrawerSymbolButton(QString symbolName, QWidget* parent)
    : QAbstractButton(parent), symbolName_(std::move(symbolName)) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setFixedSize(sizeHint());
}

void DrawerSymbolButton::setSymbolName(const QString& symbolName) {
    if (symbolName == symbolName_) return;
    symbolName_ = symbolName;
    update();
}

QSize DrawerSymbolButton::sizeHint() const {
    const int side = int(std::ceil(kFrame));
    return {side, side};
}

void DrawerSymbolButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A plain button dims while it is held.
    if (isDown()) p.setOpacity(0.6);
    const double side = systemFontSize(SystemTextStyle::body);
    QRectF symbol(0, 0, side, side);
    symbol.moveCenter(QRectF(rect()).center());
    DockItemIcon::paintSymbol(p, symbolName_, symbol, primaryColor(panelColorScheme()));
}

}  // namespace varomint
