#include "VaroMint_Pro/ui/WidgetRetirement.h"

#include <QLayout>
#include <QWidget>

namespace varomint {

void retireWidget(QWidget* widget) {
    if (!widget) return;
    widget->hide();
    widget->setParent(nullptr);  // leaves its parent's layout and children lists now
    widget->deleteLater();
}

void retireLayoutItems(QLayout& layout) {
    while (QLayoutItem* item = layout.takeAt(0)) {
        retireWidget(item->widget());
        delete item;
    }
}

}  // namespace varomint
