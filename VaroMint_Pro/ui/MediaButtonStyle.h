#pragma once

#include "VaroMint_Pro/ui/Binding.h"

#include <QColor>
#include <QObject>

#include <optional>

class QAbstractButton;
class QPainter;
class QRectF;

namespace varomint {

class PressableButtonStyle;

// The hover and press look every media button shares: the label shrinks to 0.92 while held
// down, and behind it, centred, a rounded square of `hoverSize` lights up under the pointer when
// `showBackground` is set. The button draws through `paintBackground` and `applyScale`. [main]
class MediaButtonStyle : public QObject {
    Q_OBJECT

public:
    static constexpr double kPressScale = 0.92;
    static constexpr double kCornerRadius = 10;
    static constexpr double kHoverOpacity = 0.1;
    // The symbol of a button that is neither hovered nor accented.
    static constexpr double kRestingSymbolOpacity = 0.7;

    struct Fields {
        Binding<bool> isHovering;
        std::optional<Binding<bool>> isPressed;
        double hoverSize = 36;
        bool showBackground = true;
    };

    // Styles `button`, which owns the style.
    MediaButtonStyle(QAbstractButton& button, Fields fields);

    bool isHovered() const;
    double hoverSize() const { return fields_.hoverSize; }
    bool showsBackground() const { return fields_.showBackground; }
    void setShowBackground(bool show);
    // The label's scale about its centre.
    double scale() const;
    // 0 away from the pointer, 1 under it, on the hover spring.
    double hoverProgress() const;
    // The opacity of the hover square now: 0.1 under the pointer (on the hover spring) with a
    // background, else 0.
    double backgroundOpacity() const;

    // Fills the hover square, centred on `label`, in `primary` at `backgroundOpacity`.
    void paintBackground(QPainter& painter, const QRectF& label, const QColor& primary) const;
    void applyScale(QPainter& painter, const QRectF& label) const;

    // The colour of a media button's symbol: the accent colour when accented, else `primary`,
    // at 0.7 while the pointer is away.
    static QColor symbolColor(bool accented, bool hovered, const QColor& primary);

private:
    QAbstractButton& button_;
    Fields fields_;
    PressableButtonStyle* pressable_;
};

}  // namespace varomint
