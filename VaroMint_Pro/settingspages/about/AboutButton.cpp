#include "VaroMint_Pro/settingspages/about/AboutButton.h"

#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"

namespace varomint {

corvalle::SettingsSecondaryButton* aboutButton(const QString& title, std::function<void()> action) {
    return new corvalle::SettingsSecondaryButton(title, std::nullopt, false, false, std::move(action));
}

corvalle::SettingsSecondaryButton* aboutButton(const char* title, std::function<void()> action) {
    return aboutButton(settingsrows::named(title), std::move(action));
}

}  // namespace varomint
