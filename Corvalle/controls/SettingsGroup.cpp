#include "Corvalle/controls/SettingsGroup.h"

#include <QVBoxLayout>

namespace corvalle {

SettingsGroup::SettingsGroup(double spacing, bool highlighted, QWidget* parent)
    : SettingsStyledCard({.highlighted = highlighted}, parent), stack_(new QVBoxLayout(this)) {
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSpacing(qRound(spacing));
}

void SettingsGroup::addWidget(QWidget* widget) { stack_->addWidget(widget); }

}  // namespace corvalle
