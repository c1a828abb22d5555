#pragma once

#include <QSizeF>
#include <QWidget>

#include <functional>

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

// Draws its one content widget through a DockContentScaler: the content is laid out at the
// layout size, off screen, and painted scaled into this widget, which takes the final size.
// Input reaches this widget only: the content is a picture of its own layout. [main]
class DockContentScalerView : public QWidget {
    Q_OBJECT

public:
    // `content` becomes a hidden child of the view.
    DockContentScalerView(DockContentScaler scaler, QWidget* content, QWidget* parent = nullptr);

    void setScaler(DockContentScaler scaler);
    const DockContentScaler& scaler() const { return scaler_; }
    QWidget* content() const { return content_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutContent();

    DockContentScaler scaler_;
    QWidget* content_;  // child
};

}  // namespace varomint
