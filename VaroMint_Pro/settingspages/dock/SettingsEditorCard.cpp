#include "VaroMint_Pro/settingspages/dock/SettingsEditorCard.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QChildEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace varomint {

namespace {

QPainterPath cardShape(const QRectF& rect, double radius) {
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    return shape;
}

}  // namespace

// The outline lies over the content, so a child that stays on top draws it and lets clicks
// through.
class SettingsEditorCardOutline : public QWidget {
public:
    explicit SettingsEditorCardOutline(SettingsEditorCard& card) : QWidget(&card), card_(card) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override { card_.paintOutline(*this); }

private:
    SettingsEditorCard& card_;
};

SettingsEditorCard::SettingsEditorCard(double cornerRadius, QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius) {
    outline_ = new SettingsEditorCardOutline(*this);
}

void SettingsEditorCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(cardShape(QRectF(rect()), cornerRadius_), corvalle::SettingsColors::of(*this).primaryAt(kFillOpacity));
}

void SettingsEditorCard::paintOutline(QWidget& outline) const {
    QPainter p(&outline);
    p.setRenderHint(QPainter::Antialiasing);
    // Inside the shape: the stroke's centre lies half its width in from the edge.
    const double inset = kOutlineWidth / 2;
    p.setPen(QPen(corvalle::SettingsColors::of(*this).primaryAt(kOutlineOpacity), kOutlineWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cardShape(QRectF(outline.rect()).adjusted(inset, inset, -inset, -inset), cornerRadius_ - inset));
}

void SettingsEditorCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    outline_->setGeometry(rect());
    outline_->raise();
    // The content stays inside the rounded corners.
    setMask(QRegion(cardShape(QRectF(rect()), cornerRadius_).toFillPolygon().toPolygon()));
}

void SettingsEditorCard::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->type() == QEvent::ChildAdded && outline_ && event->child() != outline_ && event->child()->isWidgetType())
        outline_->raise();
}

}  // namespace varomint
