#include "VaroMint_Pro/settingspages/RowClick.h"

#include <QMouseEvent>
#include <QWidget>

namespace varomint {

RowClick::RowClick(QWidget& row, std::function<void()> clicked) : QObject(&row), clicked_(std::move(clicked)) {
    row.installEventFilter(this);
}

bool RowClick::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        clicked_();
    return false;
}

}  // namespace varomint
