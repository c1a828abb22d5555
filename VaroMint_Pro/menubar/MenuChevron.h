#pragma once

#include <QWidget>

namespace varomint {

// The caption-2 "chevron.right" at the end of a browser row, in the secondary colour, turned
// about its centre by `angle` degrees. [main]
class MenuChevron : public QWidget {
    Q_OBJECT

public:
    explicit MenuChevron(QWidget* parent = nullptr);

    double angle() const { return angle_; }
    void setAngle(double degrees);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double angle_ = 0;
};

}  // namespace varomint
