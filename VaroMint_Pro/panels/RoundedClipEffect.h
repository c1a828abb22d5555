#pragma once

#include <QGraphicsEffect>
#include <QImage>

namespace varomint {

// Draws a widget and its children clipped to a continuous rounded rectangle with an
// antialiased edge (a widget mask or a painter clip cuts it in whole pixels). Main thread.
class RoundedClipEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    explicit RoundedClipEffect(double radius, QObject* parent = nullptr);

    double radius() const { return radius_; }
    void setRadius(double radius);

protected:
    void draw(QPainter* painter) override;

private:
    double radius_;
    QImage shape_;  // the coverage last drawn
    double shapeRadius_ = 0;
};

}  // namespace varomint
