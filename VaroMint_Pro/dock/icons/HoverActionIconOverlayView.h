#pragma once

#include "VaroMint_Pro/dock/icons/HoverActionIconOverlay.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QPointer>
#include <QWidget>

class QGraphicsBlurEffect;

namespace varomint {

// Shows an action glyph over a content widget and blurs the content beneath it: the blur eases
// on its own spring, the glyph fades and grows in on the hover spring. Without an action, or
// while hidden, the glyph lets every click through to the content. Lies over the content, a
// sibling above it. [main]
class HoverActionIconOverlayView : public QWidget {
    Q_OBJECT

public:
    HoverActionIconOverlayView(QWidget* content, HoverActionIconOverlay overlay);

    void setOverlay(HoverActionIconOverlay overlay);
    const HoverActionIconOverlay& overlay() const { return overlay_; }
    double contentBlur() const { return blur_.value(); }
    // 0 hidden, 1 shown.
    double glyphProgress() const { return glyph_.value(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyBlur(double radius);
    void follow();

    QPointer<QWidget> content_;
    HoverActionIconOverlay overlay_;
    QGraphicsBlurEffect* blurEffect_;  // owned by the content
    AnimatedValue blur_;
    AnimatedValue glyph_;
};

}  // namespace varomint
