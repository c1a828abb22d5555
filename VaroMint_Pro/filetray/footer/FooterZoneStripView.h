#pragma once

#include "VaroMint_Pro/filetray/footer/FooterZoneFeatherMaskModifier.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneScrollConfiguration.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneScrollEdgeTrackingModifier.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneScrollEdges.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace varomint {

class DockCardBackground;

// What the footer zone's two strips share: a row of tiles along the dock's axis that scrolls
// when it overflows, tracks its scroll edges, fades an end that can still be scrolled, lies on
// an optional card and is clipped to the dock's card radius (read at every layout). The strips
// decide how long the content is and whether it overflows. [main]
class FooterZoneStripView : public QWidget {
    Q_OBJECT

public:
    ~FooterZoneStripView() override;

    const FooterZoneScrollConfiguration& configuration() const { return configuration_; }
    void setConfiguration(FooterZoneScrollConfiguration configuration);

    // The tiles in order. The strip makes them children of its row, which lays them out along
    // the main axis at their size hints, centred across it; tiles left out are deleted, except
    // those in `leaving`, which stay where they stand, out of the layout and on top, until
    // removeLeavingTile.
    void setTiles(QList<QWidget*> tiles, const QList<QWidget*>& leaving = {});
    void removeLeavingTile(QWidget* tile);
    const QList<QPointer<QWidget>>& tiles() const { return tiles_; }

    virtual bool isOverflowing() const = 0;
    // The flags the feathers follow: the leading end only after a report says so, the trailing
    // end also before any report (overflowing content starts at its leading end).
    bool canScrollLeading() const;
    bool canScrollTrailing() const;
    const std::optional<FooterZoneScrollEdges>& scrollEdges() const { return scrollEdges_; }
    // The feather lengths asked for now, and the lengths drawn (which follow on a spring).
    FooterZoneFeatherMaskModifier requestedFeather() const;
    FooterZoneFeatherMaskModifier shownFeather() const;

    // Scrolled distance from the content's start along the main axis, within the overflow.
    double scrollOffset() const { return scrollOffset_; }
    void setScrollOffset(double offset);
    double maximumScrollOffset() const;
    // Scrolling has come to rest (the end of a trackpad gesture, or each wheel step).
    void scrollCameToRest();

    // The padded tile row's main-axis length, and the viewport's.
    virtual double contentLength() const = 0;
    double viewportLength() const;
    // Where the padded row lies in the strip now (shifted by the slack and the scroll offset).
    QRectF rowRect() const;
    // Where a tile lies in the row; empty for an index out of range.
    QRect tileRect(qsizetype index) const;
    DockCardBackground* background() const { return background_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void scrollEdgesChanged();

protected:
    FooterZoneStripView(FooterZoneScrollConfiguration configuration, QWidget* parent);

    // The row's main-axis length from its tiles' size hints, padding included.
    double measuredRowLength() const;
    // The shift of content that fits (the measuring strip's slack); 0 by default.
    virtual double leadingShift() const { return 0; }
    // A tile's main-axis length in the row.
    virtual double tileLength(const QWidget& tile) const;
    // The strip's own main-axis size hint; the full content length by default.
    virtual std::optional<double> preferredLength() const { return contentLength(); }
    // Called when the tiles, the configuration or the size changed, before the row is placed.
    virtual void measure() {}
    void relayout();

    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    class Row;
    class Slot;
    class FeatherEffect;
    void placeRow();
    void reportGeometry(bool cameToRest);
    void storeEdges(FooterZoneScrollEdges edges);
    void updateFeather();
    void updateBackground();
    FooterZoneScrollEdgeTrackingModifier::ScrollGeometry scrollGeometry() const;

    FooterZoneScrollConfiguration configuration_;
    QList<QPointer<QWidget>> tiles_;
    std::optional<FooterZoneScrollEdges> scrollEdges_;
    std::unique_ptr<FooterZoneScrollEdgeTrackingModifier> tracker_;
    double scrollOffset_ = 0;
    QWidget* viewport_;                          // child: carries the feather and the card clip
    Row* row_;                                   // child of viewport_
    FeatherEffect* feather_;                     // owned by viewport_
    DockCardBackground* background_ = nullptr;  // child, while shown
};

}  // namespace varomint
