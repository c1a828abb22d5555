#pragma once

#include "VaroMint_Pro/ui/SpringCurve.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace varomint {

class DockHoverStatusState;
class MarqueeText;

// A section's label on a left or right dock, as narrow as a tile: a dot and the title, or while
// a tile of the section is hovered its name, which scrolls sideways when it does not fit. The
// dot grows and takes the accent colour while hovering. Takes no pointer events. [main]
class VerticalMarqueeLabel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kDotSize = 6;
    static constexpr double kIdleDotScale = 0.82;
    static constexpr double kIdleDotOpacity = 0.55;
    static constexpr double kIdleTextOpacity = 0.82;
    static constexpr double kStartDelay = 1.5;
    static constexpr SpringCurve kHoverSpring{0.15, 1};

    VerticalMarqueeLabel(QString title, DockHoverStatusState* hoverState, double width, double leadingInset,
                         double dotSpacing, QWidget* parent = nullptr);

    // The text area: width - (dot + leadingInset + dotSpacing), never negative.
    static double textWidth(double width, double leadingInset, double dotSpacing);
    double textWidth() const { return textWidth(width_, leadingInset_, dotSpacing_); }

    bool isHovering() const;
    QString text() const;
    // The dot's look as drawn now: its scale and colour (the hover spring moves both).
    double dotScale() const;
    QColor dotColor() const;
    double textOpacity() const;
    // The dot's colour at rest and while hovering.
    static QColor idleDotColor();
    static QColor hoverDotColor();
    const MarqueeText& marquee() const { return *marquee_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void refreshTextColor();
    void place();

    QString title_;
    QPointer<DockHoverStatusState> hoverState_;
    double width_;
    double leadingInset_;
    double dotSpacing_;
    AnimatedValue hover_;       // 0 idle, 1 hovering
    MarqueeText* marquee_;      // child
};

}  // namespace varomint
