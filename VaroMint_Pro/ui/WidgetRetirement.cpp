#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QWidget>

namespace varomint {

void retireWidget(QWidget* widget) {
    if (!widget) return;
    widget->hide();
    widget->setParent(nullptr);  // leaves its parent's layout and children lists now
    widget->deleteLater();
}

}  // namespace varomint
