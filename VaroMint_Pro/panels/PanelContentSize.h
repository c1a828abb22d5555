#pragma once

#include <QSize>

class QWidget;

namespace varomint {

// What a panel's content asks to be: its size hint within the limits it set itself, so that a
// fixed width or a minimum wins over what its layout alone would take. [main]
QSize panelContentSize(const QWidget& content);

}  // namespace varomint
