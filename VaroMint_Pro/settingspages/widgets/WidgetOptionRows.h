#pragma once

#include <QWidget>

class QComboBox;

namespace varomint::widgetoptions {

inline constexpr double kDimmedOpacity = 0.5;

// A row that depends on another setting: drawn at half opacity and taking no input while off.
void setRowActive(QWidget& row, bool active);
bool isRowDimmed(const QWidget& row);

// A pop-up picker shown without its own label.
QComboBox* popUpPicker(int width);

}  // namespace varomint::widgetoptions
