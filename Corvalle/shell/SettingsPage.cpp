#include "Corvalle/shell/SettingsPage.h"

#include <QVBoxLayout>

namespace corvalle {

SettingsPage::SettingsPage(QWidget* parent) : QWidget(parent), rows_(new QVBoxLayout(this)) {
    rows_->setContentsMargins(8, 8, 8, 8);
    rows_->setSpacing(12);
    rows_->addStretch(1);
}

void SettingsPage::addRow(QWidget* row) { rows_->insertWidget(rows_->count() - 1, row); }

}  // namespace corvalle
