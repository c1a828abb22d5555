#pragma once

#include <QWidget>

namespace varomint {

// A tile with the corners one dock corner preset gives. [main]
class RadiusSampleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit RadiusSampleGlyph(double radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_;
};

}  // namespace varomint
