#include "VaroMint_Pro/settingspages/appearance/AppearanceSettingsPage.h"

namespace varomint {

AppearanceSettingsPage::AppearanceSettingsPage(QWidget* parent) : corvalle::SettingsScrollablePage(10, 8, parent) {}

}  // namespace varomint
