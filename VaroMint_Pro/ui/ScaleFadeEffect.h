#pragma once

#include <QGraphicsEffect>
#include <QPointF>

#include <functional>

namespace varomint {

// Draws its widget scaled about an anchor and faded. The anchor is asked at every drawing, in
// the widget's coordinates; without one the widget scales about its top-left corner. Main thread.
class ScaleFadeEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    using Anchor = std::function<QPointF()>;

    explicit ScaleFadeEffect(Anchor anchor, QObject* parent = nullptr);

    double scale() const { return scale_; }
    double opacity() const { return opacity_; }
    void setLook(double scale, double opacity);

protected:
    void draw(QPainter* painter) override;

private:
    Anchor anchor_;
    double scale_ = 1;
    double opacity_ = 1;
};

}  // namespace varomint
