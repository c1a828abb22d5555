#include "Corvalle/controls/SettingsToggle.h"

#include "Corvalle/controls/SettingsCardButton.h"
#include "Corvalle/controls/SettingsFont.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTitleBlock.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvalle {

SettingsToggle::SettingsToggle(const QString& title, const QString& description,
                               std::shared_ptr<ValueBinding<bool>> isOn, QWidget* parent)
    : SettingsStyledCard({}, parent), titles_(new SettingsTitleBlock(title, optionalDescription(description), this)),
      switch_(new SettingsSwitch(std::move(isOn), this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(titles_, 1);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
}

}  // namespace corvalle
