#include "VaroMint_Pro/settingspages/dock/ExcludedAppsSection.h"

#include "Corvalle/controls/SettingsSection.h"
#include "VaroMint_Pro/settingspages/SettingsAppListRows.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"

#include <QVBoxLayout>

namespace varomint {

namespace {

using settingsrows::localized;

}  // namespace

ExcludedAppsSection::ExcludedAppsSection(std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> hiddenRunningApps,
                                         std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> accessibilityExcludedApps,
                                         DockItemIconMemo* iconMemo, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* running = new corvalle::SettingsSection(localized("Excluded Running Apps", "Settings section title"));
    hidden_ = new SettingsAppListRows(
        {.title = localized("Excluded Apps", "Settings control title"),
         .description = localized("These apps won't appear in the running apps section of the dock",
                                  "Settings control description"),
         .bundleIds = std::move(hiddenRunningApps),
         .rowId = QString(kHiddenRunningAppsRowId),
         .pickerTitle = localized("Exclude Running Apps", "App picker title"),
         .iconMemo = iconMemo});
    running->addRow(hidden_);
    layout->addWidget(running);

    auto* isolation = new corvalle::SettingsSection(localized("Accessibility Isolation", "Settings section title"));
    isolated_ = new SettingsAppListRows(
        {.title = localized("Isolated Apps", "Settings control title"),
         .description = localized(
             "VaroMint Pro won't observe or query these apps through accessibility. Use this for fragile apps that "
             "misbehave when accessibility clients query them. Window previews and window info are unavailable for "
             "isolated apps.",
             "Settings control description"),
         .bundleIds = std::move(accessibilityExcludedApps),
         .rowId = QString(kAccessibilityExcludedRowId),
         .pickerTitle = localized("Isolate Apps From Accessibility", "App picker title"),
         .iconMemo = iconMemo});
    isolation->addRow(isolated_);
    layout->addWidget(isolation);
}

}  // namespace varomint
