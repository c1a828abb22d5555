#pragma once

#include "Corvalle/controls/SettingsSection.h"

#include <QList>
#include <QString>

namespace varomint {

// "Browser Profile": profile badges on window previews, the Chromium-based browser they are
// read from and its profile data folder. [main]
class PreviewBrowserProfileSettings : public corvalle::SettingsSection {
public:
    explicit PreviewBrowserProfileSettings(QWidget* parent = nullptr);
};

}  // namespace varomint
