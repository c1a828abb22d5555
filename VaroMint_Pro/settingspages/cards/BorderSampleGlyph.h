#pragma once


#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class BorderSampleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit BorderSampleGlyph(double opacity, double width, QWidget* parent = nullptr);
};

}  // namespace varomint
