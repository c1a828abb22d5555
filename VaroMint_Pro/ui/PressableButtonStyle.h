#pragma once

#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/Binding.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QObject>

#include <optional>

class QAbstractButton;
class QPainter;

namespace varomint {

// The pressed look of a plain button: its label shrinks to `pressScale` about its centre while
// held down and its hover is reported, each change on its own spring at the global animation
// speed. The button draws through `applyScale` and reads `hoverProgress` for what its hover
// changes. [main]
class PressableButtonStyle : public QObject {
    Q_OBJECT

public:
    struct Fields {
        Binding<bool> isHovered;                  // written on every hover change
        std::optional<Binding<bool>> isPressed;   // when given, follows every press and release
        double pressScale = 1;
        SpringCurve pressAnimation{0.15, 0.6};
        SpringCurve hoverAnimation{0.2, 0.7};
        // Off, both springs run as built whatever the global animation speed.
        bool followsAnimationSpeed = true;
    };

    // Styles `button`, which owns the style.
    PressableButtonStyle(QAbstractButton& button, Fields fields);

    bool isHovered() const { return hovered_; }
    // The label's scale about its centre: `pressScale` pressed, 1 released, on the press spring.
    double scale() const { return scale_.value(); }
    // 0 away from the pointer, 1 under it, on the hover spring.
    double hoverProgress() const { return hover_.value(); }
    // Scales the painter about the centre of `rect` as the label is now.
    void applyScale(QPainter& painter, const QRectF& rect) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovered(bool hovered);
    void followPress();
    void springTo(AnimatedValue& value, double target, SpringCurve spring);

    QAbstractButton& button_;
    Fields fields_;
    bool hovered_ = false;
    bool pressed_ = false;
    AnimatedValue scale_;
    AnimatedValue hover_;
};

}  // namespace varomint
