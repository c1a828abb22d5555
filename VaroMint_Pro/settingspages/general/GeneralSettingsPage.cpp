#include "VaroMint_Pro/settingspages/general/GeneralSettingsPage.h"

namespace varomint {

GeneralSettingsPage::GeneralSettingsPage(AppActions* /*appActions*/, QWidget* parent) : corvalle::SettingsScrollablePage(10, 8, parent) {}

}  // namespace varomint
