#pragma once

#include <QWidget>

namespace varomint {

// The caption-2 "chevron.right" at the end of a panel row, in the panel's secondary colour,
// turned about its centre by `angle` degrees. [main]
class TurnedChevron : public QWidget {
    Q_OBJECT

public:
    explicit TurnedChevron(QWidget* parent = nullptr);

    double angle() const { return angle_; }
    void setAngle(double degrees);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double angle_ = 0;
};

}  // namespace varomint
