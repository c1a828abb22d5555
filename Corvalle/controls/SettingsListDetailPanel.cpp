#include "Corvalle/controls/SettingsListDetailPanel.h"

#include <QHBoxLayout>

namespace corvalle {

SettingsListDetailPanel::SettingsListDetailPanel(double listWidth, std::optional<double> height, Height kind,
                                                 QWidget* list, QWidget* detail, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    if (list) {
        list->setFixedWidth(qRound(listWidth));
        row->addWidget(list, 0, Qt::AlignTop);
    }
    if (detail) row->addWidget(detail, 1);
    if (height && kind == Height::fixed) setFixedHeight(qRound(*height));
    if (height && kind == Height::minimum) setMinimumHeight(qRound(*height));
}

}  // namespace corvalle
