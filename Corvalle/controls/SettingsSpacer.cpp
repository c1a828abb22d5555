#include "Corvalle/controls/SettingsSpacer.h"

namespace corvalle {

QWidget* settingsSpacer(std::optional<double> minHeight, QWidget* parent) {
    auto* gap = new QWidget(parent);
    gap->setMinimumHeight(qRound(minHeight.value_or(8)));
    gap->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return gap;
}

}  // namespace corvalle
