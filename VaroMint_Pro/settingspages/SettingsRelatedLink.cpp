#include "VaroMint_Pro/settingspages/SettingsRelatedLink.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace varomint {

namespace {
constexpr double kSymbolGap = 6;
constexpr double kVerticalPadding = 4;
constexpr double kHoverOpacity = 0.75;

QFont linkFont(const QWidget& widget) { return corvalle::settingsFont(corvalle::SettingsFont::callout, widget.font()); }
}  // namespace

SettingsRelatedLink::SettingsRelatedLink(const QString& title, const QString& symbol, int tab, const QString& target,
                                         QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), tab_(tab), target_(target) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Outside a settings window there is nowhere to go.
        if (const corvalle::SettingsEnvironment* environment = corvalle::SettingsEnvironment::of(this))
            environment->navigate(tab_, target_);
    });
}

void SettingsRelatedLink::setTitle(const QString& title) {
    if (title == text()) return;
    setText(title);
    updateGeometry();
    update();
}

QSize SettingsRelatedLink::sizeHint() const {
    const QFontMetricsF metrics(linkFont(*this));
    const double symbol = metrics.height();
    return {int(std::ceil(symbol + kSymbolGap + metrics.horizontalAdvance(text()))),
            int(std::ceil(metrics.height() + 2 * kVerticalPadding))};
}

void SettingsRelatedLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    QColor accent = colors.accent;
    if (hovered_ || isDown()) accent.setAlphaF(accent.alphaF() * kHoverOpacity);
    const QFont font = linkFont(*this);
    const QFontMetricsF metrics(font);
    const double glyph = metrics.height();
    const double top = (height() - glyph) / 2;
    const QImage image = platform::Platform::current().symbols().image(
        symbol_, {.pointSize = glyph, .color = accent, .scale = devicePixelRatioF()});
    painter.drawImage(QRectF(0, top, glyph, glyph), image);
    painter.setFont(font);
    painter.setPen(accent);
    const QRectF textRect(glyph + kSymbolGap, 0, width() - glyph - kSymbolGap, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text(), Qt::ElideRight, textRect.width()));
}

void SettingsRelatedLink::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    hovered_ = true;
    update();
}

void SettingsRelatedLink::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    hovered_ = false;
    update();
}

}  // namespace varomint
