#include "VaroMint_Pro/folders/accordion/FolderAccordionOverflowSlot.h"

#include "VaroMint_Pro/dock/interaction/IconShapeClip.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundMaterial.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

using geometry::continuousRoundedRect;

QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, float(opacity)); }

QLinearGradient vertical(const QRectF& rect, double topOpacity, double bottomOpacity) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, white(topOpacity));
    gradient.setColorAt(1, white(bottomOpacity));
    return gradient;
}

// A border of `width` drawn inside `rect`, as a stroke border keeps to the shape's edge.
void strokeBorder(QPainter& painter, const QRectF& rect, double radius, double width, const QBrush& brush) {
    const double inset = width / 2;
    const QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(brush, width));
    painter.drawPath(continuousRoundedRect(inner, std::max(0.0, radius - inset)));
}

// The headline font at semibold weight; the system font's digits are of one width already.
QFont countFont() { return systemFont(SystemTextStyle::headline, QFont::DemiBold); }

}  // namespace

FolderAccordionOverflowSlot::FolderAccordionOverflowSlot(double iconSize, int overflowCount, QWidget* parent)
    : QWidget(parent), iconSize_(iconSize), overflowCount_(std::max(overflowCount, 0)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(sizeHint());
}

void FolderAccordionOverflowSlot::setOverflowCount(int overflowCount) {
    overflowCount = std::max(overflowCount, 0);
    if (overflowCount == overflowCount_) return;
    overflowCount_ = overflowCount;
    update();
}

QString FolderAccordionOverflowSlot::countText() const {
    return overflowCount_ >= 1 ? QStringLiteral("+") + QString::number(overflowCount_) : QString();
}

QString FolderAccordionOverflowSlot::symbolName() const {
    return overflowCount_ >= 1 ? QString() : QStringLiteral("arrow.up.forward");
}

QSize FolderAccordionOverflowSlot::sizeHint() const {
    const int side = int(std::ceil(iconSize_));
    return {side, side};
}

void FolderAccordionOverflowSlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square((width() - iconSize_) / 2, (height() - iconSize_) / 2, iconSize_, iconSize_);
    const double radius = iconShapeCornerRadius(iconSize_);
    const QPainterPath shape = continuousRoundedRect(square, radius);
    const ColorScheme scheme = systemColorScheme();
    painter.setClipPath(shape);

    painter.fillPath(shape, materialFill(DockBackgroundMaterial::regular, scheme));
    painter.fillPath(shape, vertical(square, 0.22, 0.04));
    strokeBorder(painter, square, radius, 0.75, vertical(square, 0.45, 0.08));
    // Qt has no plus-darker; multiplying darkens the edge the same way over light and dark glass.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    strokeBorder(painter, square, radius, 0.5, QColor::fromRgbF(0, 0, 0, 0.12f));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QColor secondary = secondaryColor(scheme);
    const QRectF textBox = square.adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
    if (const QString text = countText(); !text.isEmpty()) {
        QFont font = countFont();
        const double natural = QFontMetricsF(font).horizontalAdvance(text);
        if (natural > textBox.width() && natural > 0) {
            const double scale = std::max(kMinimumTextScale, textBox.width() / natural);
            font.setPointSizeF(font.pointSizeF() * scale);
        }
        painter.setFont(font);
        painter.setPen(secondary);
        painter.drawText(textBox, Qt::AlignCenter,
                         QFontMetricsF(font).elidedText(text, Qt::ElideRight, textBox.width()));
        return;
    }
    const QFont font = systemFont(SystemTextStyle::headline, QFont::DemiBold);
    const double side = std::round(QFontMetricsF(font).height());
    const QImage arrow = platform::Platform::current().symbols().image(
        symbolName(), {.pointSize = side, .color = secondary, .scale = devicePixelRatioF()});
    if (arrow.isNull()) return;
    const QSizeF shown = QSizeF(arrow.size()) / arrow.devicePixelRatio();
    painter.drawImage(QRectF(square.center() - QPointF(shown.width() / 2, shown.height() / 2), shown), arrow);
}

}  // namespace varomint
