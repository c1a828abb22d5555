#include "VaroMint_Pro/settingspages/about/AppIconSettingsRow.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/about/AppIconChoice.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QVBoxLayout>

namespace varomint {

namespace K = SettingsKeys;

AppIconSettingsRow::AppIconSettingsRow(QWidget* parent)
    : QWidget(parent), shown_(settingsrows::stored(K::appIconSelection())) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    picker_ = settingsEnumPicker(settingsrows::named("App Icon"), appIconSelectionDescription(shown_), std::nullopt,
                                 pickerOptions<AppIconSelection>(appIconSelectionTitle),
                                 settingValue(this, K::appIconSelection()), this);
    layout->addWidget(picker_);
    settingsrows::markSearchable(*picker_, QStringLiteral("about.appIcon"));
    new SettingBinding<AppIconSelection>(this, K::appIconSelection(),
                                         [this](const AppIconSelection& selection) { selectionChanged(selection); });
}

void AppIconSettingsRow::selectionChanged(AppIconSelection selection) {
    // A write of the value already shown is no change: the icon is left as it is.
    if (selection == shown_) return;
    shown_ = selection;
    picker_->titleBlock()->setDescription(appIconSelectionDescription(selection));
    applyAppIconSelection(platform::Platform::current().application(), selection);
}

}  // namespace varomint
