#pragma once


#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class RadiusSampleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit RadiusSampleGlyph(double radius, QWidget* parent = nullptr);
};

}  // namespace varomint
