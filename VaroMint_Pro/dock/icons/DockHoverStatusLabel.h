#pragma once

#include "VaroMint_Pro/ui/Animation.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

namespace varomint {

class FluidGradientText;

// A dock surface's status row: a dot that lights while an item is shown, a fixed title and the
// hovered item's name (or a placeholder) in a line 20 points high.
class DockHoverStatusLabel : public QWidget {
    Q_OBJECT

public:
    struct Content {
        QString title;
        std::optional<QString> value;
        std::optional<QString> placeholder;
        bool isActive = false;
        bool reservesValueSpace = false;
        QList<QColor> valueColors;
        bool operator==(const Content&) const = default;
    };

    static constexpr double kHeight = 20;
    static constexpr double kSpacing = 7;
    static constexpr double kDotSize = 6;
    static constexpr double kInactiveDotScale = 0.82;
    static constexpr double kInactiveDotOpacity = 0.55;
    static constexpr double kTitleOpacity = 0.82;
    static constexpr SpringCurve kActiveSpring{0.15, 1.0};

    explicit DockHoverStatusLabel(Content content, QWidget* parent = nullptr);

    void setContent(Content content);
    const Content& content() const { return content_; }

    // The text in the value's place: the value, else the placeholder.
    std::optional<QString> shownValue() const;
    // The value is drawn with its colours' gradient.
    bool drawsGradient() const { return content_.value && !content_.valueColors.isEmpty(); }
    // The value area takes the room left after the dot and the title.
    bool hasValueArea() const { return shownValue() || content_.reservesValueSpace; }
    // The dot's scale and the accent's share of its colour, following isActive.
    double dotScale() const { return kInactiveDotScale + (1 - kInactiveDotScale) * active_; }

    struct Layout {
        QRectF dot;
        QRectF title;
        QRectF value;  // empty without a value area
    };
    Layout layout() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeGradient();

    Content content_;
    double active_ = 0;
    Animation activeAnimation_;
    QPointer<FluidGradientText> gradient_;
};

}  // namespace varomint
