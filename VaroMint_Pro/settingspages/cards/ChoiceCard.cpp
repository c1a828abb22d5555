#include "VaroMint_Pro/settingspages/cards/ChoiceCard.h"

#include "VaroMint_Pro/settingspages/cards/GlyphPaint.h"
#include "VaroMint_Pro/ui/ColorMixing.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
#include "VaroMint_Pro/ui/SystemFont.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

namespace varomint {

namespace {

constexpr double kCardRadius = 13;
constexpr double kPreviewRadius = 7;
constexpr int kPadding = 6;
constexpr int kSpacing = 6;
constexpr double kTitleSize = 12;
const SpringCurve kTapSpring(0.18, 0.85);

double between(double from, double to, double t) { return from + (to - from) * t; }

// Cuts a widget and its children to a rounded rectangle with smooth corners (a widget mask would
// cut them jagged).
class RoundedClip : public QGraphicsEffect {
public:
    RoundedClip(double radius, QObject* parent) : QGraphicsEffect(parent), radius_(radius) {}

protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
        if (source.isNull()) return;
        QImage layer = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const double scale = source.devicePixelRatio();
        layer.setDevicePixelRatio(scale);
        {
            QPainter p(&layer);
            glyphs::clearOutside(p, QRectF(QPointF(0, 0), QSizeF(layer.size()) / scale), radius_);
        }
        const QTransform world = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        painter->drawImage(offset, layer);
        painter->setWorldTransform(world);
    }

private:
    double radius_;
};

// The preview's place: the card's full width, the given height, cut to rounded corners. A drawing
// of fixed size sits in its centre; any other fills it.
class PreviewArea : public QWidget {
public:
    PreviewArea(QWidget* preview, double height, QWidget* parent) : QWidget(parent), preview_(preview) {
        setFixedHeight(int(std::lround(height)));
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGraphicsEffect(new RoundedClip(kPreviewRadius, this));
        if (preview_) {
            preview_->setParent(this);
            preview_->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (!preview_) return;
        const bool fixed = preview_->minimumSize() == preview_->maximumSize();
        if (!fixed) {
            preview_->setGeometry(rect());
            return;
        }
        const QSize size = preview_->minimumSize();
        preview_->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    }

private:
    QWidget* preview_;
};

}  // namespace

// The caption's line under the preview; it draws the card's title in the card's look.
class ChoiceCardCaption : public QWidget {
public:
    ChoiceCardCaption(ChoiceCard& card, int height) : QWidget(&card), card_(card) {
        setFixedHeight(height);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override { card_.paintCaption(*this); }

private:
    ChoiceCard& card_;
};

// The outline lies over the preview, so a child above it draws it.
class ChoiceCardOutline : public QWidget {
public:
    explicit ChoiceCardOutline(ChoiceCard& card) : QWidget(&card), card_(card) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override { card_.paintOutline(*this); }

private:
    ChoiceCard& card_;
};

ChoiceCard::ChoiceCard(const QString& title, QWidget* preview, double previewHeight, QWidget* parent)
    : QAbstractButton(parent), preview_(preview) {
    setText(title);
    setAccessibleName(title);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kSpacing);
    column->addWidget(new PreviewArea(preview, previewHeight, this));
    // Both weights are measured so a change of selection never changes the card's height.
    const double line = std::max(QFontMetricsF(systemFontOfSize(kTitleSize, QFont::Normal)).height(),
                                 QFontMetricsF(systemFontOfSize(kTitleSize, QFont::DemiBold)).height());
    caption_ = new ChoiceCardCaption(*this, int(std::ceil(line)));
    column->addWidget(caption_);
    outline_ = new ChoiceCardOutline(*this);
}

void ChoiceCard::setSelected(bool selected) {
    setChecked(selected);
    animation_.stop();
    look_ = selected ? 1 : 0;
    lookChanged();
}

void ChoiceCard::springSelected(bool selected, double speed) {
    setChecked(selected);
    springTo(animation_, kTapSpring, look_, selected ? 1 : 0, [this] { lookChanged(); }, {}, speed);
}

void ChoiceCard::lookChanged() {
    update();
    caption_->update();
    outline_->update();
}

QFont ChoiceCard::titleFont() const { return systemFontOfSize(kTitleSize, look_ >= 0.5 ? QFont::DemiBold : QFont::Normal); }

QString ChoiceCard::shownTitle() const {
    return QFontMetricsF(titleFont()).elidedText(text(), Qt::ElideRight, caption_->width());
}

void ChoiceCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(glyphs::rounded(QRectF(rect()), kCardRadius), glyphs::primaryAt(*this, between(0.02, 0.06, look_)));
}

void ChoiceCard::paintCaption(QWidget& caption) const {
    QPainter p(&caption);
    p.setFont(titleFont());
    p.setPen(glyphs::primaryAt(*this, between(0.76, 1, look_)));
    p.drawText(caption.rect(), Qt::AlignHCenter | Qt::AlignVCenter, shownTitle());
}

void ChoiceCard::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    outline_->setGeometry(rect());
    outline_->raise();
}

void ChoiceCard::paintOutline(QWidget& overlay) const {
    QPainter p(&overlay);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(overlay.rect());
    // Between the two looks the plain outline fades out under the accent one.
    glyphs::strokeInside(p, r, kCardRadius, glyphs::primaryAt(*this, 0.18 * (1 - look_)), 1);
    // The spring overshoots its ends; the alpha stays within 0 and 1.
    glyphs::strokeInside(p, r, kCardRadius, withAlpha(resolvedAccentColor(), look_), 2);
}

}  // namespace varomint
