#pragma once

#include <QWidget>

namespace varomint {

// A rounded ground in a faint tint of the primary colour behind its content, following the
// colour scheme. [main]
class SettingsTintedGround : public QWidget {
    Q_OBJECT

public:
    SettingsTintedGround(double radius, double opacity, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_;
    double opacity_;
};

}  // namespace varomint
