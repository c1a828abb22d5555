#include "VaroMint_Pro/settingspages/interactions/InteractionsSettingsPage.h"

namespace varomint {

InteractionsSettingsPage::InteractionsSettingsPage(QWidget* parent) : corvalle::SettingsScrollablePage(10, 8, parent) {}

}  // namespace varomint
