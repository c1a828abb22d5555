#include "VaroMint_Pro/settingspages/SettingsRowLayout.h"

#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"

#include <QVBoxLayout>
#include <QWidget>

namespace varomint::settingsrows {

void markSearchable(QWidget& row, const QString& id) {
    corvalle::settingsSearchTarget(row, id);
    corvalle::settingsNewBadge(row, id);
}

QWidget* column(const QList<QWidget*>& rows) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget* row : rows) layout->addWidget(row);
    return content;
}

}  // namespace varomint::settingsrows
