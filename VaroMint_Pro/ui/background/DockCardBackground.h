#pragma once

#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/background/DockCardPulse.h"
#include "VaroMint_Pro/ui/background/DockCardState.h"

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace varomint {

// The rounded card behind a dock tile or a panel row: base fill, optional gradient tint, the
// auxiliary wash, a hairline border (with a gap where the tile meets the dock edge) and its
// glimmer, and the launch pulse. Its look is the state table of DockCardStateLook. Hover changes
// ease on a 0.15 s spring. Takes no pointer events. [main]
class DockCardBackground : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
    Q_OBJECT

public:
    static constexpr double kGapDepth = 4;
    static constexpr SpringCurve kHoverSpring{0.15, 1};

    explicit DockCardBackground(DockCardState state, bool isHovered, double cornerRadius, QWidget* parent = nullptr);

    DockCardState state() const { return state_; }
    void setState(DockCardState state);
    void setHovered(bool hovered);
    void setCornerRadius(double radius);
    // A width of 0 or less draws the full border. The edge is the dock's (callers pass theirs).
    void setStrokeGap(double width, Qt::Edge edge = Qt::BottomEdge);
    void setOpacityScale(double scale);
    // Only the first two are used; one colour gives a flat tint.
    void setTintColors(QList<QColor> colors);
    void setColorScheme(ColorScheme scheme);
    // Fades the whole card while painting; nothing is painted at 0.
    void setFadeOpacity(double opacity);
    double fadeOpacity() const { return fadeOpacity_; }

    // The whole card's opacity: the pulse while launching, else 1.
    double cardOpacity() const;
    const DockCardPulse& pulse() const { return pulse_; }
    // 0 at rest, 1 hovered; between the two while the hover spring runs.
    double hoverProgress() const { return hover_.value(); }

    // The layers' colours for `hover` (0 at rest, 1 hovered; in between while the spring runs)
    // and the opacity scale `s`.
    static QColor fillColor(DockCardState state, double hover, ColorScheme scheme, double s = 1);
    static double tintOpacity(DockCardState state, double hover, double s = 1);
    static QColor accentWashColor(DockCardState state, double s = 1);
    static QColor strokeColor(DockCardState state, ColorScheme scheme, double s = 1);
    // Top leading to bottom trailing over the first two colours; none without colours.
    static std::optional<QLinearGradient> tintGradient(const QList<QColor>& colors);
    // The piece cut out of the border: `width` long, centred along the edge, kGapDepth deep.
    static std::optional<QRectF> strokeGapRect(const QRectF& card, double width, Qt::Edge edge);

    // Draws the card into `rect`, as the widget does.
    static void paint(QPainter& painter, const QRectF& rect, DockCardState state, double hover, double cornerRadius,
                      double strokeGapWidth, Qt::Edge strokeGapEdge, double opacityScale,
                      const QList<QColor>& tintColors, bool showGlimmer, ColorScheme scheme);

    // SelfDrawingView
    void drawSelf(QPainter& painter, const QRegion& area) override;

protected:
    // Draws drawSelf, all a card draws.
    void paintEvent(QPaintEvent* event) final;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Everything the card's pixels depend on, so that a frame that leaves it alone draws the
    // picture it has.
    struct PictureKey {
        QSize pixels;
        qreal ratio = 1;
        QPointF phase;
        DockCardState state = DockCardState::idle;
        double hover = 0, cornerRadius = 0, strokeGapWidth = 0, opacityScale = 1, opacity = 1;
        Qt::Edge strokeGapEdge = Qt::BottomEdge;
        QList<QColor> tintColors;
        bool showGlimmer = false;
        ColorScheme scheme{};
        QRgb accent = 0;
        bool operator==(const PictureKey&) const = default;
    };
    // The card's layers at full strength for one key at rest: a hover or a fade is their mix.
    struct Layers {
        PictureKey key;
        QPixmap fill, tint, rim;
    };

    // The levels the eased opacities are drawn at now: a step of the hover or the fade that
    // keeps them draws nothing new.
    struct Levels {
        int fill = 0, tint = 0, card = 0;
        bool operator==(const Levels&) const = default;
    };
    Levels levels() const;
    void redrawIfLevelsMoved();

    // The key with the hover and the opacity taken out: what the layers depend on.
    static PictureKey restingKey(PictureKey key);
    // A clear picture of the key's size, `reuse` when it has that size.
    static QPixmap emptyPicture(const PictureKey& key, QPixmap reuse);
    // `draw` on a clear picture of the key (`reuse` when it has its size), at its scale and phase.
    static QPixmap drawnPicture(const PictureKey& key, QPixmap reuse, QPainter::RenderHints hints,
                                const std::function<void(QPainter&)>& draw);
    void drawPicture(const PictureKey& key, QPainter::RenderHints hints);
    void makeLayers(const PictureKey& still, QPainter::RenderHints hints);
    // The kept layers at the key's hover, at the painter's origin.
    void mixLayers(QPainter& p, const PictureKey& key) const;
    void composePicture(const PictureKey& key);

    DockCardState state_;
    double cornerRadius_;
    double strokeGapWidth_ = 0;
    Qt::Edge strokeGapEdge_ = Qt::BottomEdge;
    double fadeOpacity_ = 1;
    double opacityScale_ = 1;
    QList<QColor> tintColors_;
    ColorScheme scheme_;
    AnimatedValue hover_;
    DockCardPulse pulse_;
    std::optional<Levels> drawnLevels_;  // at the last drawing
    std::optional<PictureKey> pictureKey_;
    QPixmap picture_;
    // Kept only while the hover eases.
    std::optional<Layers> layers_;
};

}  // namespace varomint
