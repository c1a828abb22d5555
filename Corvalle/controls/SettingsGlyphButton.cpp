#include "Corvalle/controls/SettingsGlyphButton.h"

#include "Corvalle/controls/SettingsColors.h"

#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"

#include <QPainter>

#include <cmath>

namespace corvalle {

SettingsGlyphButton::SettingsGlyphButton(const QString& symbolName, double pointSize, std::function<void()> action,
                                         QWidget* parent)
    : SettingsPlainButton(parent), symbol_(symbolName), pointSize_(pointSize) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

void SettingsGlyphButton::setTint(std::optional<QColor> tint) {
    tint_ = tint;
    update();
}

QSize SettingsGlyphButton::sizeHint() const {
    const int side = int(std::ceil(pointSize_)) + 2;
    return {side, side};
}

void SettingsGlyphButton::paintButton(QPainter& painter) {
    const QColor color = tint_.value_or(SettingsColors::of(*this).icon());
    const QImage image = platform::Platform::current().symbols().image(
        symbol_, {.pointSize = pointSize_, .color = color, .scale = devicePixelRatioF()});
    const QRectF target((width() - pointSize_) / 2, (height() - pointSize_) / 2, pointSize_, pointSize_);
    painter.drawImage(target, image);
}

}  // namespace corvalle
