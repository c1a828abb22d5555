#pragma once

#include "Corvalle/shell/SettingsScrollablePage.h"

namespace varomint {

class AppActions;
class VaroMintService;

// The "Glance" tab: glance on or off (its Command-Tab probe follows at once), its keys, its
// appearance and header, the windows it shows and the Accessibility it needs. [main]
class GlanceSettingsPage : public corvalle::SettingsScrollablePage {
public:
    // `appActions` may be null: the setting still changes, no probe is switched.
    GlanceSettingsPage(VaroMintService& varoMintService, AppActions* appActions, QWidget* parent = nullptr);
};

}  // namespace varomint
