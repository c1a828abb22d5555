#pragma once

#include <QWidget>

namespace varomint {

// Three small squares as far apart as one icon spacing preset sets them. [main]
class SpacingSampleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit SpacingSampleGlyph(double spacing, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double spacing_;
};

}  // namespace varomint
