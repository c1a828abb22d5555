#pragma once

#include <QWidget>

namespace varomint {

// A faint tile outlined with one border preset's opacity and width. [main]
class BorderSampleGlyph : public QWidget {
    Q_OBJECT

public:
    explicit BorderSampleGlyph(double opacity, double width, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double opacity_;
    double width_;
};

}  // namespace varomint
