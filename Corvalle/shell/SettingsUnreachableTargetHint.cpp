#include "Corvalle/shell/SettingsUnreachableTargetHint.h"

#include "Corvalle/controls/SettingsColors.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "Platform/symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace corvalle {

namespace {
constexpr int kSymbol = 12;
constexpr int kSpacing = 6;
constexpr int kPadX = 12;
constexpr int kPadY = 7;
constexpr int kShadow = 8;

QFont captionFont(QFont font) {
    font.setPointSizeF(10);
    return font;
}
}  // namespace

SettingsUnreachableTargetHint::SettingsUnreachableTargetHint(QWidget* parent)
    : QWidget(parent),
      text_(platform::Platform::current().localizer().localized(
          QStringLiteral("This setting isn't visible right now. It may need another option or selection to be enabled."),
          QStringLiteral("Hint shown when a searched setting can't be scrolled to"))) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(captionFont(font()));
}

QSize SettingsUnreachableTargetHint::sizeHint() const {
    const QFontMetrics fm(font());
    return {kSymbol + kSpacing + fm.horizontalAdvance(text_) + 2 * kPadX + 2 * kShadow,
            std::max(kSymbol, fm.height()) + 2 * kPadY + 2 * kShadow};
}

void SettingsUnreachableTargetHint::paintEvent(QPaintEvent*) {
    const SettingsColors colors = SettingsColors::of(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(kShadow, kShadow - 3, -kShadow, -kShadow - 3);
    const double r = capsule.height() / 2;
    for (int i = 4; i >= 1; --i) {
        QPainterPath shadow;
        shadow.addRoundedRect(capsule.translated(0, 3).adjusted(-i, -i, i, i), r + i, r + i);
        p.fillPath(shadow, QColor(0, 0, 0, 10));
    }
    QPainterPath shape;
    shape.addRoundedRect(capsule, r, r);
    QColor material = palette().color(QPalette::Window);
    material.setAlphaF(0.96f);
    p.fillPath(shape, material);
    p.setPen(QPen(colors.primaryAt(0.14), 1));
    p.drawPath(shape);

    const QColor ink = colors.secondaryText();
    const QImage eye = platform::Platform::current().symbols().image(
        QStringLiteral("eye.slash"), {.pointSize = double(kSymbol), .color = ink, .scale = devicePixelRatioF()});
    const double y = capsule.center().y();
    p.drawImage(QRectF(capsule.left() + kPadX, y - kSymbol / 2.0, kSymbol, kSymbol), eye);
    p.setPen(ink);
    p.drawText(QRectF(capsule.left() + kPadX + kSymbol + kSpacing, capsule.top(), capsule.width(), capsule.height()),
               Qt::AlignVCenter | Qt::AlignLeft, text_);
}

}  // namespace corvalle
