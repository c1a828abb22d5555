#include "Corvalle/controls/SettingsInfoRow.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsTitleBlock.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvalle {

SettingsInfoRow::SettingsInfoRow(const QString& label, const QString& value, QWidget* parent)
    : SettingsStyledCard({}, parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(settingsLabel(label, font(), kSecondaryTextOpacity, this));
    row->addStretch(1);
    row->addWidget(settingsLabel(value, font(), std::nullopt, this));
}

}  // namespace corvalle
