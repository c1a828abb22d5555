#include "VaroMint_Pro/settingspages/dock/UngroupedWindowAppsSection.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "VaroMint_Pro/settingspages/SettingsAppListRows.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace varomint {

namespace {

using settingsrows::localized;

}  // namespace

UngroupedWindowAppsSection::UngroupedWindowAppsSection(
    std::shared_ptr<corvalle::ValueBinding<QSet<QString>>> ungroupedWindowApps,
    std::shared_ptr<corvalle::ValueBinding<bool>> ungroupedWindowTitleLabels, DockItemIconMemo* iconMemo,
    QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* section = new corvalle::SettingsSection(localized("Ungrouped Windows", "Settings section title"));
    apps_ = new SettingsAppListRows(
        {.title = localized("Ungrouped Windows", "Settings control title"),
         .description = localized("Show each window of these apps as its own icon in the dock.",
                                  "Settings control description"),
         .bundleIds = std::move(ungroupedWindowApps),
         .rowId = QString(kAppsRowId),
         .pickerTitle = localized("Ungroup Windows of Apps", "App picker title for ungrouped window apps"),
         .iconMemo = iconMemo});
    section->addRow(apps_);
    auto* titles = new corvalle::SettingsToggle(
        localized("Show Window Titles", "Settings control title"),
        localized("Overlay each ungrouped window's icon with its window title.", "Settings control description"),
        std::move(ungroupedWindowTitleLabels));
    corvalle::settingsSearchTarget(*titles, QString(kTitleLabelsRowId));
    corvalle::settingsNewBadge(*titles, QString(kTitleLabelsRowId));
    section->addRow(titles);
    layout->addWidget(section);
}

}  // namespace varomint
