#include "Corvalle/controls/SettingsSubsetting.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvalle {

SettingsSubsetting::SettingsSubsetting(double indent, QWidget* parent) : QWidget(parent), stack_(new QVBoxLayout) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(qRound(indent));
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSpacing(8);
    row->addLayout(stack_, 1);
}

void SettingsSubsetting::addWidget(QWidget* widget) { stack_->addWidget(widget); }

}  // namespace corvalle
