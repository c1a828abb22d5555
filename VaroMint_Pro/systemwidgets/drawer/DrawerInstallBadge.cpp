#include "VaroMint_Pro/systemwidgets/drawer/DrawerInstallBadge.h"

#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace varomint {

DrawerInstallBadge::DrawerInstallBadge(QWidget* parent)
    : QWidget(parent), text_(localizedText(u"Install", u"Update banner install button")) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(systemFont(SystemTextStyle::caption2, QFont::DemiBold));
    setFixedSize(sizeHint());
}

QSize DrawerInstallBadge::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(text_) + 2 * kHorizontalPadding)),
            int(std::ceil(metrics.height() + 2 * kVerticalPadding))};
}

void DrawerInstallBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = resolvedAccentColor();
    QColor fill = accent;
    fill.setAlphaF(float(kFillOpacity));
    const QRectF capsule(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    p.setPen(accent);
    p.drawText(capsule, Qt::AlignCenter, text_);
}

}  // namespace varomint
