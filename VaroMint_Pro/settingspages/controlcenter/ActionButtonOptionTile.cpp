#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonOptionTile.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/ui/Geometry.h"

#include <QFontMetricsF>

#include <algorithm>
#include <QPainter>
#include <QPainterPath>

namespace varomint {

namespace {

constexpr double kSpacing = 4;
constexpr double kSelectedFillOpacity = 0.15;
constexpr double kSelectedBorderOpacity = 0.40;
constexpr double kRestingFillOpacity = 0.03;
constexpr double kSmallestTitleScale = 0.8;

}  // namespace

ActionButtonOptionTile::ActionButtonOptionTile(const QString& title, const QString& symbol, ActionButtonAction action,
                                               QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), action_(std::move(action)) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
}

bool ActionButtonOptionTile::represents(const ActionButtonAction& selected) const {
    return selected.value().index() == action_.value().index();
}

void ActionButtonOptionTile::setSelected(bool selected, bool animated) {
    if (selected == selected_) return;
    selected_ = selected;
    const double target = selected ? 1 : 0;
    if (animated) {
        springTo(selectionAnimation_, kSelectionSpring, selection_, target, [this] { update(); });
        return;
    }
    selectionAnimation_.stop();
    selection_ = target;
    update();
}

void ActionButtonOptionTile::setTint(const QColor& tint) {
    if (tint == tint_) return;
    tint_ = tint;
    update();
}

QSize ActionButtonOptionTile::sizeHint() const { return {80, kHeight}; }
QSize ActionButtonOptionTile::minimumSizeHint() const { return {40, kHeight}; }

void ActionButtonOptionTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const corvalle::SettingsColors colors = corvalle::SettingsColors::of(*this);
    const QColor tint = tint_.isValid() ? tint_ : colors.accent;
    const QRectF bounds = QRectF(rect());

    const QPainterPath ground = geometry::continuousRoundedRect(bounds, kCornerRadius);
    const double chosen = std::clamp(selection_, 0.0, 1.0);
    QColor resting = colors.primary;
    resting.setAlphaF(kRestingFillOpacity);
    QColor washed = tint;
    washed.setAlphaF(kSelectedFillOpacity);
    p.fillPath(ground, corvalle::mixColor(resting, washed, chosen));
    if (chosen > 0) {
        QColor border = tint;
        border.setAlphaF(kSelectedBorderOpacity * chosen);
        p.setPen(QPen(border, 1));
        p.drawPath(geometry::continuousRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5));
    }

    // The title shrinks to fit its two lines, down to 0.8 of its size.
    QFont titleFont = font();
    titleFont.setPointSizeF(kTitleSize);
    const QRectF titleArea(4, 0, bounds.width() - 8, 2 * QFontMetricsF(titleFont).lineSpacing());
    for (double scale = 1; scale >= kSmallestTitleScale; scale -= 0.05) {
        titleFont.setPointSizeF(kTitleSize * scale);
        const QRectF needed = QFontMetricsF(titleFont).boundingRect(titleArea, Qt::TextWordWrap | Qt::AlignHCenter, text());
        if (needed.width() <= titleArea.width() && needed.height() <= titleArea.height()) break;
    }
    const QFontMetricsF metrics(titleFont);
    const QRectF titleRect =
        metrics.boundingRect(titleArea, Qt::TextWordWrap | Qt::AlignHCenter, text()).intersected(titleArea);
    const double block = kSymbolSize + kSpacing + titleRect.height();
    const double top = (bounds.height() - block) / 2;

    const QColor ink = colors.primary;
    const QImage symbol = platform::Platform::current().symbols().image(
        symbol_, {.pointSize = kSymbolSize, .color = ink, .scale = devicePixelRatioF()});
    p.drawImage(QRectF((bounds.width() - kSymbolSize) / 2, top, kSymbolSize, kSymbolSize), symbol);

    p.setFont(titleFont);
    p.setPen(colors.primary);
    p.drawText(QRectF(titleArea.left(), top + kSymbolSize + kSpacing, titleArea.width(), titleRect.height() + 1),
               Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, text());
}

}  // namespace varomint
