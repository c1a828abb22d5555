#include "VaroMint_Pro/menubar/MenuCommandDetail.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/previews/cards/CardColors.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/MonospacedDigits.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

MenuCommandDetail::MenuCommandDetail(const MenuBarItem& item, std::optional<QString> menuTitle, CommandRowStyle style,
                                     QWidget* parent)
    : QWidget(parent), parts_(partsFor(item, menuTitle, style)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QList<MenuCommandDetail::Part> MenuCommandDetail::partsFor(const MenuBarItem& item,
                                                           const std::optional<QString>& menuTitle,
                                                           CommandRowStyle style) {
    QList<Part> parts;
    const bool showsMenuTitle = style.showsMenuTitle && menuTitle;
    if (showsMenuTitle) parts.append({Part::Kind::menuTitle, *menuTitle});
    const std::optional<QString> shortcut = item.shortcutDisplay();
    if (style.showsShortcut && shortcut && !shortcut->isEmpty()) {
        if (showsMenuTitle) parts.append({Part::Kind::chevron, QStringLiteral("chevron.compact.right")});
        parts.append({Part::Kind::shortcut, *shortcut});
    }
    return parts;
}

QFont MenuCommandDetail::fontOf(Part::Kind kind) const {
    return systemFont(kind == Part::Kind::chevron ? SystemTextStyle::caption2 : SystemTextStyle::caption1);
}

double MenuCommandDetail::widthOf(const Part& part) const {
    const QFontMetricsF metrics(fontOf(part.kind));
    switch (part.kind) {
        case Part::Kind::menuTitle: return std::min(metrics.horizontalAdvance(part.text), kMaxMenuTitleWidth);
        case Part::Kind::chevron: return systemFontSize(SystemTextStyle::caption2) * 0.6;
        case Part::Kind::shortcut: return monospacedDigitsWidth(part.text, metrics);
    }
    return 0;
}

QSize MenuCommandDetail::sizeHint() const {
    double width = 0;
    double height = 0;
    for (const Part& part : parts_) {
        width += widthOf(part);
        height = std::max(height, QFontMetricsF(fontOf(part.kind)).height());
    }
    if (!parts_.isEmpty()) width += kSpacing * double(parts_.size() - 1);
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void MenuCommandDetail::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const ColorScheme scheme = panelColorScheme();
    double x = 0;
    const double midY = height() / 2.0;
    for (const Part& part : parts_) {
        const double w = widthOf(part);
        const QFont font = fontOf(part.kind);
        const QFontMetricsF metrics(font);
        p.setFont(font);
        switch (part.kind) {
            case Part::Kind::menuTitle:
                p.setPen(tertiaryColor(scheme));
                p.drawText(QRectF(x, 0, w, height()), Qt::AlignLeft | Qt::AlignVCenter,
                           metrics.elidedText(part.text, Qt::ElideRight, w));
                break;
            case Part::Kind::chevron: {
                const double size = systemFontSize(SystemTextStyle::caption2);
                const QImage image = platform::Platform::current().symbols().image(
                    part.text, {.pointSize = size, .color = card_colors::quaternary(scheme),
                                .scale = devicePixelRatioF()});
                p.drawImage(QRectF(x + (w - size) / 2, midY - size / 2, size, size), image);
                break;
            }
            case Part::Kind::shortcut: {
                p.setPen(secondaryColor(scheme));
                const double baseline = midY + (metrics.ascent() - metrics.descent()) / 2;
                drawMonospacedDigits(p, QPointF(x, baseline), part.text, metrics);
                break;
            }
        }
        x += w + kSpacing;
    }
}

}  // namespace varomint
