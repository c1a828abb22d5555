#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotPreview.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/ui/Geometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {

constexpr double kNameSize = 12;
constexpr double kSymbolNameSize = 10;
constexpr double kTextSpacing = 2;
constexpr double kIconGroundOpacity = 0.12;
constexpr double kPlaceholderFillOpacity = 0.06;
constexpr double kPlaceholderStrokeOpacity = 0.18;

QFont sized(QFont font, double points, QFont::Weight weight) {
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

}  // namespace

ActionButtonSlotPreview::ActionButtonSlotPreview(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ActionButtonSlotPreview::setContent(const Content& content) {
    if (content == content_) return;
    content_ = content;
    updateGeometry();
    update();
}

QSize ActionButtonSlotPreview::sizeHint() const {
    const QFontMetricsF name(sized(font(), kNameSize, QFont::Medium));
    const QFontMetricsF symbol(sized(font(), kSymbolNameSize, QFont::Normal));
    const double textWidth = std::max(name.horizontalAdvance(content_.name), symbol.horizontalAdvance(content_.symbol));
    return {int(std::ceil(kIconSide + kSpacing + textWidth)), int(kIconSide)};
}

void ActionButtonSlotPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    const QRectF icon(0, (height() - kIconSide) / 2, kIconSide, kIconSide);
    const QPainterPath square = geometry::continuousRoundedRect(icon, kIconCornerRadius);

    if (!content_.symbol.isEmpty() && content_.symbolIsSystemSymbol) {
        p.fillPath(square, colors.primaryAt(kIconGroundOpacity));
        const double side = kSymbolSize * content_.iconScale;
        const QImage image = platform::Platform::current().symbols().image(
            content_.symbol,
            {.pointSize = side, .color = content_.iconColor.value_or(colors.icon()), .scale = devicePixelRatioF()});
        p.save();
        p.setClipPath(square);
        p.drawImage(QRectF(icon.center().x() - side / 2, icon.center().y() - side / 2, side, side), image);
        p.restore();
    } else {
        p.fillPath(square, colors.primaryAt(kPlaceholderFillOpacity));
        QPen dashed(colors.primaryAt(kPlaceholderStrokeOpacity), 0.5);
        // Dashes of 2 and gaps of 1.5 points, in pen widths.
        dashed.setDashPattern({2 / 0.5, 1.5 / 0.5});
        p.setPen(dashed);
        p.drawPath(square);
    }

    const QFont nameFont = sized(font(), kNameSize, QFont::Medium);
    const QFont symbolFont = sized(font(), kSymbolNameSize, QFont::Normal);
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF symbolMetrics(symbolFont);
    const double left = kIconSide + kSpacing;
    const double block = nameMetrics.height() + (content_.symbol.isEmpty() ? 0 : kTextSpacing + symbolMetrics.height());
    double top = (height() - block) / 2;
    p.setFont(nameFont);
    p.setPen(colors.primary);
    p.drawText(QRectF(left, top, width() - left, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               nameMetrics.elidedText(content_.name, Qt::ElideRight, width() - left));
    if (content_.symbol.isEmpty()) return;
    top += nameMetrics.height() + kTextSpacing;
    p.setFont(symbolFont);
    p.setPen(colors.icon());
    p.drawText(QRectF(left, top, width() - left, symbolMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               symbolMetrics.elidedText(content_.symbol, Qt::ElideRight, width() - left));
}

}  // namespace varomint
