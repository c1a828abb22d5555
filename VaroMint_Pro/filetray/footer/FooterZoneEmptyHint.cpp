#include "VaroMint_Pro/filetray/footer/FooterZoneEmptyHint.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr int kMaxLines = 2;

QFont hintFont() { return systemFont(SystemTextStyle::caption2); }

// The message's box: as wide as `width` allows, at most two lines high.
QSizeF messageSize(const QString& message, double width) {
    const QFontMetricsF metrics(hintFont());
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e6),
                                               Qt::AlignHCenter | Qt::TextWordWrap, message);
    return {std::ceil(bounds.width()), std::min(std::ceil(bounds.height()), std::ceil(metrics.lineSpacing() * kMaxLines))};
}

}  // namespace

FooterZoneEmptyHint::FooterZoneEmptyHint(QString systemImage, QString message, double iconSize,
                                         DockPosition dockPosition, QWidget* parent)
    : QWidget(parent),
      systemImage_(std::move(systemImage)),
      message_(std::move(message)),
      iconSize_(iconSize),
      dockPosition_(dockPosition) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize FooterZoneEmptyHint::sizeHint() const {
    const double symbol = symbolPointSize();
    const QSizeF text = messageSize(message_, isVertical(dockPosition_) ? iconSize_ + 8 : 1e4);
    if (isVertical(dockPosition_))
        return QSizeF(std::max(symbol, text.width()), symbol + spacing() + text.height()).toSize();
    return QSizeF(symbol + spacing() + text.width(), std::max(symbol, text.height())).toSize();
}

void FooterZoneEmptyHint::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = systemColorScheme();
    const QColor colour = tertiaryColor(scheme);
    const double symbol = symbolPointSize();
    const bool vertical = isVertical(dockPosition_);
    const QSizeF text = messageSize(message_, vertical ? width() : std::max(0.0, width() - symbol - spacing()));
    const QSizeF stack = vertical ? QSizeF(std::max(symbol, text.width()), symbol + spacing() + text.height())
                                  : QSizeF(symbol + spacing() + text.width(), std::max(symbol, text.height()));
    const QPointF origin((width() - stack.width()) / 2, (height() - stack.height()) / 2);
    QRectF symbolRect, textRect;
    if (vertical) {
        symbolRect = QRectF(origin.x() + (stack.width() - symbol) / 2, origin.y(), symbol, symbol);
        textRect = QRectF(origin.x() + (stack.width() - text.width()) / 2, origin.y() + symbol + spacing(), text.width(),
                          text.height());
    } else {
        symbolRect = QRectF(origin.x(), origin.y() + (stack.height() - symbol) / 2, symbol, symbol);
        textRect = QRectF(origin.x() + symbol + spacing(), origin.y() + (stack.height() - text.height()) / 2,
                          text.width(), text.height());
    }
    const QImage image = platform::Platform::current().symbols().image(
        systemImage_, {.pointSize = symbol, .color = colour, .scale = devicePixelRatioF()});
    p.drawImage(symbolRect, image);
    p.setFont(hintFont());
    p.setPen(colour);
    p.setClipRect(textRect);
    p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, message_);
}

}  // namespace varomint
