#include "VaroMint_Pro/systemwidgets/drawer/audio/DrawerInputSummary.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace varomint {

DrawerInputSummary::DrawerInputSummary(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {
    setFont(systemFont(SystemTextStyle::body));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on it opens the card
}

void DrawerInputSummary::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    updateGeometry();
    update();
}

QRectF DrawerInputSummary::textRect() const {
    const double left = kFrame + kSpacing;
    return {left, 0, std::max(0.0, width() - left), double(height())};
}

QString DrawerInputSummary::shownText() const {
    // One line: a device name with line breaks must not grow the card.
    QString line = text_;
    line.replace(u'\n', u' ').replace(u'\r', u' ');
    return QFontMetricsF(font()).elidedText(line, Qt::ElideRight, textRect().width());
}

QSize DrawerInputSummary::sizeHint() const {
    const QFontMetricsF metrics(font());
    const double width = kFrame + kSpacing + metrics.horizontalAdvance(text_);
    return {int(std::ceil(width)), int(std::ceil(std::max(kFrame, metrics.height())))};
}

QSize DrawerInputSummary::minimumSizeHint() const { return {int(std::ceil(kFrame + kSpacing)), sizeHint().height()}; }

void DrawerInputSummary::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor color = primaryColor(panelColorScheme());
    const double side = systemFontSize(SystemTextStyle::body);
    QRectF frame(0, 0, kFrame, kFrame);
    frame.moveCenter({kFrame / 2, height() / 2.0});
    QRectF symbol(0, 0, side, side);
    symbol.moveCenter(frame.center());
    DockItemIcon::paintSymbol(p, QStringLiteral("mic.fill"), symbol, color);
    p.setPen(color);
    p.setFont(font());
    p.drawText(textRect(), Qt::AlignVCenter | Qt::AlignLeft, shownText());
}

}  // namespace varomint
