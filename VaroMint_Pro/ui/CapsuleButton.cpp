#include "VaroMint_Pro/ui/CapsuleButton.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <QEnterEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace varomint {

namespace {

constexpr int kSymbolSize = 16;
constexpr int kDangerPaddingX = 8;
constexpr int kDangerPaddingY = 3;

QFont captionFont(const QFont& base, QFont::Weight weight) {
    QFont font = base;
    font.setPointSizeF(std::max(base.pointSizeF() - 2, 8.0));
    font.setWeight(weight);
    return font;
}

}  // namespace

double capsuleCornerRadius(double panelCornerRadius) { return std::max(panelCornerRadius - 4, 8.0); }

CapsuleButton::CapsuleButton(QIcon symbol, QString tooltip, QWidget* parent)
    : QAbstractButton(parent), tooltip_(std::move(tooltip)) {
    setIcon(symbol);
    setToolTip(tooltip_);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
}

CapsuleButton::~CapsuleButton() { delete pill_; }

QWidget* CapsuleButton::namePill() const { return pill_.data(); }

QSize CapsuleButton::sizeHint() const { return {kHeight, kHeight}; }

void CapsuleButton::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    if (hovered) {
        if (!pill_ && parentWidget()) {
            pill_ = new QLabel(tooltip_, parentWidget());
            pill_->setAttribute(Qt::WA_TransparentForMouseEvents);
            pill_->setMargin(6);
            pill_->setStyleSheet(QStringLiteral("QLabel { background: rgba(30,30,30,220); color: white; border-radius: 9px; }"));
            QFont font = pill_->font();
            font.setPointSizeF(11);
            pill_->setFont(font);
        }
        if (pill_) {
            pill_->adjustSize();  // its natural size, wider than the button when it needs to be
            const QPoint centre = geometry().center();
            pill_->move(centre.x() - pill_->width() / 2, geometry().top() - kPillLift);
            pill_->show();
            pill_->raise();
        }
        raise();
    } else if (pill_) {
        pill_->hide();
    }
    update();
}

void CapsuleButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    setHovered(true);
}

void CapsuleButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    setHovered(false);
}

void CapsuleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = capsuleCornerRadius(Defaults::standard().get(SettingsKeys::panelCornerRadius()));
    const double scale = isDown() ? kPressScale : 1.0;
    const QPointF centre = QRectF(rect()).center();
    p.translate(centre);
    p.scale(scale, scale);
    p.translate(-centre);

    const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor primary = palette().color(QPalette::WindowText);
    QColor fill = primary;
    fill.setAlphaF(hovered_ ? 0.22 : 0.16);
    QColor border = primary;
    border.setAlphaF(0.22);
    QPainterPath path;
    path.addRoundedRect(tile, radius, radius);
    p.fillPath(path, fill);
    p.setPen(QPen(border, 1));
    p.drawPath(path);

    QColor symbolColour = primary;
    if (!hovered_) symbolColour.setAlphaF(0.6);
    const QRect symbolRect(int(centre.x()) - kSymbolSize / 2, int(centre.y()) - kSymbolSize / 2, kSymbolSize, kSymbolSize);
    QPixmap symbol = icon().pixmap(kSymbolSize, kSymbolSize);
    if (!symbol.isNull()) {
        QPainter tint(&symbol);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(symbol.rect(), symbolColour);
    }
    p.drawPixmap(symbolRect, symbol);
}

DangerCapsuleButton::DangerCapsuleButton(std::optional<QString> label, std::optional<QIcon> symbol, QWidget* parent)
    : QAbstractButton(parent), label_(std::move(label)), symbol_(std::move(symbol)) {
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DangerCapsuleButton::contentSize() const {
    if (label_) return QFontMetrics(captionFont(font(), QFont::DemiBold)).size(Qt::TextSingleLine, *label_);
    if (symbol_) {
        const int side = QFontMetrics(captionFont(font(), QFont::Bold)).height();
        return {side, side};
    }
    return {0, 0};
}

QSize DangerCapsuleButton::sizeHint() const {
    return contentSize() + QSize(2 * kDangerPaddingX, 2 * kDangerPaddingY);
}

void DangerCapsuleButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    hovered_ = true;
    update();
}

void DangerCapsuleButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    hovered_ = false;
    update();
}

void DangerCapsuleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    const double radius = capsule.height() / 2;
    QColor red(Qt::red);
    QColor fill = red;
    fill.setAlphaF(hovered_ ? 1.0 : 0.15);
    QPainterPath path;
    path.addRoundedRect(capsule, radius, radius);
    p.fillPath(path, fill);
    QColor border = red;
    border.setAlphaF(0.3);
    p.setPen(QPen(border, 0.5));
    p.drawPath(path);

    const QColor content = hovered_ ? QColor(Qt::white) : red;
    if (label_) {
        p.setFont(captionFont(font(), QFont::DemiBold));
        p.setPen(content);
        p.drawText(rect(), Qt::AlignCenter, *label_);
    } else if (symbol_) {
        const QSize size = contentSize();
        QPixmap symbol = symbol_->pixmap(size);
        if (!symbol.isNull()) {
            QPainter tint(&symbol);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(symbol.rect(), content);
        }
        p.drawPixmap(QRect(QPoint(kDangerPaddingX, kDangerPaddingY), size), symbol);
    }
}

}  // namespace varomint
