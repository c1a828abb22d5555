#pragma once


#include <QWidget>

namespace varomint {

// A sample drawing for a choice card. [main]
class SpacingSampleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit SpacingSampleGlyph(double spacing, QWidget* parent = nullptr);
};

}  // namespace varomint
