#pragma once

#include "Corvalle/controls/SettingsPermissionState.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/ValueBinding.h"

#include <functional>
#include <memory>

namespace corvalle {

class SettingsPermissionNote;
class SettingsSwitch;

// A settings switch with the permissions it needs noted under it, on one card. The switch only
// writes its flag; granting is the note's "Allow…". [main]
class SettingsPermissionToggle : public SettingsStyledCard {
    Q_OBJECT

public:
    SettingsPermissionToggle(const QString& title, const QString& description, std::shared_ptr<ValueBinding<bool>> isOn,
                             QList<SettingsPermissionState> permissions, bool requiresRestart,
                             std::function<void()> onRestart, QWidget* parent = nullptr);

    SettingsSwitch* toggle() const { return switch_; }
    SettingsPermissionNote* note() const { return note_; }

private:
    SettingsSwitch* switch_;
    SettingsPermissionNote* note_;
};

}  // namespace corvalle
