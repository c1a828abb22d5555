#pragma once

#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settingsvalues/WidgetCardBackgroundFill.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/background/BackgroundImageCache.h"

#include <QWidget>

#include <optional>

namespace varomint {

// The card behind a widget stack whose fill is not the standard one: a solid colour or the
// user's picture (a plain wash while no picture is set), the hover wash, the accent border and
// the glimmer, all clipped to the card's rounded shape. Takes no pointer events. [main]
class WidgetCardCustomBackground : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWashOpacity = 0.08;
    static constexpr double kBorderOpacity = 0.3;
    static constexpr SpringCurve kHoverSpring{0.15, 1};

    struct Look {
        WidgetCardBackgroundFill fill = WidgetCardBackgroundFill::standard;
        CodableColor color;
        std::optional<QString> imagePath;
        double imageScale = 1;
        double opacity = 1;
        double cornerRadius = 0;

        bool operator==(const Look&) const = default;
    };

    WidgetCardCustomBackground(Look look, bool isHovered, QWidget* parent = nullptr);

    void setLook(Look look);
    void setHovered(bool hovered);
    void setColorScheme(ColorScheme scheme);
    const BackgroundImageCache& imageCache() const { return image_; }

    // The base layer's flat colour: the solid colour, or the wash of a picture fill without a
    // path; none for the standard fill and for a picture.
    static std::optional<QColor> baseColor(const Look& look, ColorScheme scheme);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::optional<QString> imageToShow() const;

    Look look_;
    ColorScheme scheme_;
    bool shown_ = false;
    AnimatedValue hover_;
    BackgroundImageCache image_;
};

}  // namespace varomint
