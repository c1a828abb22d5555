#pragma once

class QImage;
class QLabel;
class QWidget;

namespace varomint {

// The application's icon drawn sharp at `side` points square on the widget's screen.
QLabel* appIconLabel(const QImage& image, int side, QWidget* parent);

}  // namespace varomint
