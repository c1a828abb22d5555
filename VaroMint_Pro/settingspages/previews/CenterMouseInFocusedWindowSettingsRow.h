#pragma once

#include "Corvalle/controls/SettingsToggle.h"

namespace varomint {

// "Center Mouse in Focused Window", searchable under the host's id. [main]
class CenterMouseInFocusedWindowSettingsRow : public corvalle::SettingsToggle {
    Q_OBJECT

public:
    explicit CenterMouseInFocusedWindowSettingsRow(const QString& searchId, QWidget* parent = nullptr);
};

}  // namespace varomint
