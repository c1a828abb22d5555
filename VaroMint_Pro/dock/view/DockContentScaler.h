#pragma once

#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/SelfDrawingView.h"

#include <QSizeF>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <memory>

namespace varomint {

// Lays content out at the size it was designed for and shrinks it to a smaller extent, so that
// content made for one icon size keeps its proportions at a smaller one; at a larger extent it
// is laid out at that size without scaling.
struct DockContentScaler {
    using Frame = std::function<QSizeF(double extent)>;

    struct Geometry {
        double layoutExtent = 0;
        QSizeF layoutSize;  // what the content is laid out at
        QSizeF finalSize;   // what the scaled result takes
        double scale = 1;   // applied about the centre on both axes

        bool operator==(const Geometry&) const = default;
    };

    double designExtent = 0;
    double effectiveExtent = 0;
    Frame frame;

    Geometry geometry() const;
};

class DockContentScalerInput;

// Draws its one content widget through a DockContentScaler: the content is laid out at the
// layout size and drawn scaled into this view, which takes the final size. The content is a shown
// child of the view, so it runs as any widget on screen does (it is told when it is shown and
// hidden, and its repaints reach the screen), but it is only ever drawn scaled. The pointer
// reaches the content where it is drawn: the view hands its input on to the widget of the
// content under the pointer, and what the content leaves goes on to the view's parent. [main]
class DockContentScalerView : public QWidget, public ReportsDrawingChanges, public SelfDrawingView {
    Q_OBJECT

public:
    // `content` becomes a child of the view, shown with it.
    DockContentScalerView(DockContentScaler scaler, QWidget* content, QWidget* parent = nullptr);
    ~DockContentScalerView() override;

    void setScaler(DockContentScaler scaler);
    const DockContentScaler& scaler() const { return scaler_; }
    QWidget* content() const { return content_; }
    QSize sizeHint() const override;
    // Maps the content's coordinates to the view's: where each point of the content is drawn.
    QTransform contentTransform() const;
    // The content leaves the view for `parent`, taking the pointer as it finds it there; the
    // view is deleted next.
    void handContentTo(QWidget& parent);

    // SelfDrawingView: the content, drawn scaled as the view's effect draws it.
    bool drawsViewsUnder() const override { return true; }
    void drawSelf(QPainter& painter, const QRegion&) override { drawScaled(painter); }

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class ScaledDrawing;
    void layoutContent();
    void drawScaled(QPainter& painter);

    DockContentScaler scaler_;
    QWidget* content_;  // child
    std::unique_ptr<DockContentScalerInput> input_;
};

}  // namespace varomint
