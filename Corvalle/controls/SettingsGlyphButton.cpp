#include "Corvalle/controls/SettingsGlyphButton.h"

#include "Corvalle/controls/SettingsColors.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QPainter>

#include <cmath>

namespace corvalle {

SettingsGlyphButton::SettingsGlyphButton(const QString& symbolName, double pointSize, std::function<void()> action,
                                         QWidget* parent)
    : SettingsPlainButton(parent), symbol_(symbolName), pointSize_(pointSize), opacity_(kIconOpacity) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

void SettingsGlyphButton::setTint(std::optional<QColor> tint) {
    tint_ = tint;
    update();
}

void SettingsGlyphButton::setPrimaryOpacity(double opacity) {
    opacity_ = opacity;
    update();
}

void SettingsGlyphButton::setRotation(double degrees) {
    rotation_ = degrees;
    update();
}

// A decoration that only shows a symbol takes no clicks.
QWidget* settingsSymbol(const QString& symbolName, double pointSize, std::optional<QColor> tint, QWidget* parent) {
    auto* symbol = new SettingsGlyphButton(symbolName, pointSize, {}, parent);
    symbol->setTint(tint);
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    symbol->setFocusPolicy(Qt::NoFocus);
    return symbol;
}

QSize SettingsGlyphButton::sizeHint() const {
    const int side = int(std::ceil(pointSize_)) + 2;
    return {side, side};
}

void SettingsGlyphButton::paintButton(QPainter& painter) {
    const QColor color = tint_.value_or(SettingsColors::of(*this).primaryAt(opacity_));
    // On whole pixels unless turned: a thin stroke between two rows would fade into both.
    const double side = std::max(1.0, std::round(pointSize_));
    const QImage image = platform::Platform::current().symbols().image(
        symbol_, {.pointSize = side, .color = color, .scale = devicePixelRatioF()});
    if (rotation_ == 0) {
        painter.drawImage(QRectF(std::round((width() - side) / 2), std::round((height() - side) / 2), side, side), image);
        return;
    }
    // Turning, mid-way through a spring too: smoothed, or the glyph's edges break up.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(rotation_);
    painter.drawImage(QRectF(-side / 2, -side / 2, side, side), image);
}

}  // namespace corvalle
