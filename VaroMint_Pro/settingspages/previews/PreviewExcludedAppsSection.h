#pragma once

#include "Corvalle/controls/SettingsSection.h"

namespace varomint {

// "Excluded Apps": the applications whose windows no preview surface captures or shows. [main]
class PreviewExcludedAppsSection : public corvalle::SettingsSection {
    Q_OBJECT

public:
    explicit PreviewExcludedAppsSection(QWidget* parent = nullptr);
};

}  // namespace varomint
