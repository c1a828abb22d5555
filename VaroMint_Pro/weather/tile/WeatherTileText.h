#pragma once

#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"
#include "VaroMint_Pro/weather/tile/WeatherTileLayout.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace varomint {

// The texts of the weather tile in white over its sky, in the tile's layout: the temperature,
// and the condition with the day's high and low where there is room; without a temperature, the
// tile's name and why it has none. Drawn as plain text; it says when its drawing changes. [main]
class WeatherTileText : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
    Q_OBJECT

public:
    struct Texts {
        QString temperature;
        QString condition;
        QString high;
        QString low;
        // Shown only without a temperature.
        QString title;
        QString reason;
        bool operator==(const Texts&) const = default;
    };

    explicit WeatherTileText(QWidget* parent);

    void setContent(WeatherTileLayout layout, Texts texts);
    void setOpacity(double opacity);
    const Texts& texts() const { return texts_; }
    // What the layout shows: the condition only on long tiles.
    bool showsCondition() const { return layout_.kind != WeatherTileLayout::Kind::compact && layout_.isLong; }
    bool showsHighAndLow() const { return layout_.kind != WeatherTileLayout::Kind::compact; }

    // SelfDrawingView: what paintEvent draws.
    void drawSelf(QPainter& painter, const QRegion& area) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The texts in white and their shape in black (for the shadow), at a pixel ratio.
    struct Pictures {
        QImage texts;
        QImage shadow;
        double scale;
    };
    // The shadow and the texts over it as shown at full opacity, in the pixels of a device of
    // `scale` pixels per point where the widget's origin lies `phase` into a pixel.
    struct Composed {
        QImage image;
        double scale;
        QPointF phase;
    };
    Pictures drawPictures() const;
    Composed compose(const Pictures& pictures, double scale, QPointF phase) const;
    static void paintShadowedTexts(QPainter& p, const QImage& texts, const QImage& shadow, double opacity);

    WeatherTileLayout layout_;
    Texts texts_;
    double opacity_ = 1;
    std::optional<Pictures> pictures_;
    std::optional<Composed> composed_;
};

}  // namespace varomint
