#include "VaroMint_Pro/filetray/footer/FooterZonePlaceholderPage.h"

#include <QPainter>
#include <QPainterPath>

namespace varomint {

FooterZonePlaceholderPage::FooterZonePlaceholderPage(QString title, double cardRadius, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), cardRadius_(cardRadius) {}

void FooterZonePlaceholderPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(QColor(255, 255, 255, 25));
    p.drawRoundedRect(card, cardRadius_, cardRadius_);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(card, Qt::AlignCenter, title_);
}

}  // namespace varomint
