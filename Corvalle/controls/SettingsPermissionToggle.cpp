#include "Corvalle/controls/SettingsPermissionToggle.h"

#include "Corvalle/controls/SettingsPermissionNote.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTitleBlock.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvalle {

SettingsPermissionToggle::SettingsPermissionToggle(const QString& title, const QString& description,
                                                   std::shared_ptr<ValueBinding<bool>> isOn,
                                                   QList<SettingsPermissionState> permissions, bool requiresRestart,
                                                   std::function<void()> onRestart, QWidget* parent)
    : SettingsStyledCard({}, parent), switch_(new SettingsSwitch(std::move(isOn), this)),
      note_(new SettingsPermissionNote(std::move(permissions), requiresRestart, std::move(onRestart), this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->addWidget(new SettingsTitleBlock(title, optionalDescription(description), this), 1);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    stack->addLayout(row);
    stack->addWidget(note_);
}

}  // namespace corvalle
