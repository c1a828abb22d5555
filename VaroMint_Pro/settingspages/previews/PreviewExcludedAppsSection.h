#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

class DockItemIconMemo;

// "Excluded Apps": the applications whose windows no preview surface captures or shows. [main]
class PreviewExcludedAppsSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    // The picker keeps its icons in `iconMemo`, when given.
    explicit PreviewExcludedAppsSection(DockItemIconMemo* iconMemo = nullptr, QWidget* parent = nullptr);
};

}  // namespace varomint
