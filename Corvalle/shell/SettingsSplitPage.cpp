#include "Corvalle/shell/SettingsSplitPage.h"

#include <QHBoxLayout>

namespace corvalle {

SettingsSplitPage::SettingsSplitPage(QWidget* sidebar, QWidget* content, int sidebarWidth, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);
    sidebar->setFixedWidth(sidebarWidth);
    row->addWidget(sidebar);
    row->addWidget(content, 1);
}

}  // namespace corvalle
