#pragma once

#include "Corvalle/controls/SettingsSection.h"

#include <functional>

namespace corvalle {
class SettingsSecondaryButton;
class SettingsToggle;
}  // namespace corvalle

namespace varomint {

// The "Diagnostics" section: the logging switch (kept in step with the window-tracking library's
// own switch while the section exists), the debug log export and the clearing of every
// new-setting dot. [main]
class DiagnosticsSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit DiagnosticsSection(std::function<void()> markAllSettingsSeen, QWidget* parent = nullptr);

    corvalle::SettingsToggle* loggingToggle() const { return logging_; }
    corvalle::SettingsSecondaryButton* exportButton() const { return export_; }
    corvalle::SettingsSecondaryButton* markSeenButton() const { return markSeen_; }

private:
    corvalle::SettingsToggle* logging_;
    corvalle::SettingsSecondaryButton* export_;
    corvalle::SettingsSecondaryButton* markSeen_;
};

}  // namespace varomint
