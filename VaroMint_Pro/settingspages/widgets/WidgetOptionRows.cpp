#include "VaroMint_Pro/settingspages/widgets/WidgetOptionRows.h"

#include <QComboBox>
#include <QGraphicsOpacityEffect>

namespace varomint::widgetoptions {

void setRowActive(QWidget& row, bool active) {
    row.setEnabled(active);
    if (active) {
        row.setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(&row);
    effect->setOpacity(kDimmedOpacity);
    row.setGraphicsEffect(effect);
}

bool isRowDimmed(const QWidget& row) {
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(row.graphicsEffect());
    return !row.isEnabled() && effect && effect->opacity() == kDimmedOpacity;
}

QComboBox* popUpPicker(int width) {
    auto* picker = new QComboBox;
    if (width > 0) picker->setFixedWidth(width);
    else picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return picker;
}

}  // namespace varomint::widgetoptions
