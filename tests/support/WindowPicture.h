#pragma once

#include <QImage>

class QWidget;

namespace varomint::test {

// What the screen shows of `window` once its posted events and the repaints they ask for have run.
QImage shownPicture(QWidget& window);

}  // namespace varomint::test
