#include "Corvalle/controls/SettingsToggleRow.h"

#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include <QHBoxLayout>
#include <QLabel>

namespace corvalle {

SettingsToggleRow::SettingsToggleRow(const QString& title, std::shared_ptr<ValueBinding<bool>> isOn, QWidget* parent)
    : QWidget(parent), switch_(new SettingsSwitch(std::move(isOn), this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->addWidget(settingsLabel(title, settingsFont(SettingsFont::body, font()), std::nullopt, this), 1);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
}

}  // namespace corvalle
