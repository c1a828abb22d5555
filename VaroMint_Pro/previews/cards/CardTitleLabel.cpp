#include "VaroMint_Pro/previews/cards/CardTitleLabel.h"

#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/SystemFont.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/MarqueeText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

QFont titleFont() { return systemFont(SystemTextStyle::subheadline); }

double textWidth(const QString& title) { return std::ceil(QFontMetricsF(titleFont()).horizontalAdvance(title)); }

double iconRoom(bool hasIcon) { return hasIcon ? CardTitleLabel::kIconSide + CardTitleLabel::kSpacing : 0; }

}  // namespace

CardTitleLabel::CardTitleLabel(const QString& title, std::optional<QImage> icon, bool pill, double maxWidth,
                               QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)), pill_{pill} {
    setAttribute(Qt::WA_TranslucentBackground);
    const double room = maxWidth - iconRoom(icon_.has_value()) - 2 * pill_.horizontalPadding();
    text_ = new MarqueeText(title, kStartDelay, std::max(0.0, room), this);
    text_->setFont(titleFont());
    setOpacity(1);
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(sizeHint());
}

CardTitleLabel::~CardTitleLabel() = default;

double CardTitleLabel::preferredWidth(const QString& title, bool hasIcon, bool pill) {
    return textWidth(title) + iconRoom(hasIcon) + (pill ? 2 * TitlePillBackground::kHorizontalPadding : 0);
}

void CardTitleLabel::setOpacity(double opacity) {
    opacity_ = opacity;
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, withOpacity(primaryColor(systemColorScheme()), opacity));
    text_->setPalette(palette);
    text_->setVisible(opacity > 0);
    update();
}

QString CardTitleLabel::title() const { return text_->text(); }

QSize CardTitleLabel::sizeHint() const {
    const QSize text = text_->sizeHint();
    const double lineHeight = std::ceil(QFontMetricsF(titleFont()).height());
    const double height = std::max({double(text.height()), lineHeight, icon_ ? kIconSide : 0.0}) + 2 * kVerticalPadding;
    const double width = text.width() + iconRoom(icon_.has_value()) + 2 * pill_.horizontalPadding();
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void CardTitleLabel::resizeEvent(QResizeEvent*) {
    const double x = pill_.horizontalPadding() + iconRoom(icon_.has_value());
    const double width = std::max(0.0, double(this->width()) - x - pill_.horizontalPadding());
    text_->setGeometry(int(std::round(x)), 0, int(std::floor(width)), height());
}

void CardTitleLabel::paintEvent(QPaintEvent*) {
    if (!pill_.isEnabled && !icon_) return;
    const FadedDrawingKey key{opacity_, systemColorScheme()};
    QPainter painter(this);
    drawing_.paint(painter, size(), key, [this](QPainter& p, const QRectF&) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setOpacity(opacity_);
        pill_.paint(p, QRectF(rect()));
        if (!icon_) return;
        const QRectF square(pill_.horizontalPadding(), (height() - kIconSide) / 2, kIconSide, kIconSide);
        QPainterPath circle;
        circle.addEllipse(square);
        p.setClipPath(circle, Qt::IntersectClip);
        // Scaled to fill the square, cut to the circle.
        const QSizeF filled = QSizeF(icon_->size()).scaled(square.size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF(square.center().x() - filled.width() / 2, square.center().y() - filled.height() / 2,
                           filled.width(), filled.height()),
                    *icon_);
    });
}

}  // namespace varomint
