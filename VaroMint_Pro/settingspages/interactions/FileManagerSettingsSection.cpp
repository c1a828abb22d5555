#include "VaroMint_Pro/settingspages/interactions/FileManagerSettingsSection.h"
#include "VaroMint_Pro/settings/LocalizedText.h"

#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/interactions/InteractionBindings.h"
#include "VaroMint_Pro/ui/ApplicationChooser.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

constexpr double kChosenAppIndent = 40;

using settingsrows::localized;

QString optionTitle(PreferredFileManager value) {
    switch (value) {
        case PreferredFileManager::systemDefault: return localized("System Default", "File manager picker option");
        case PreferredFileManager::finder: return localized("Finder", "File manager picker option");
        case PreferredFileManager::custom: return localized("Other App\u2026", "File manager picker option");
    }
    return {};
}

// The chosen application's name, looked up each time: none stands for an empty identifier and
// for one no installed application answers to.
QString chosenAppTitle(const QString& bundleId) {
    if (!bundleId.isEmpty() && platform::Platform::current().workspace().urlForApplication(bundleId))
        return appDisplayNameForBundleID(bundleId);
    return localized("No App Selected", "Custom file manager row title when none is chosen");
}

}  // namespace

FileManagerSettingsSection::FileManagerSettingsSection(
    std::shared_ptr<corvalle::ValueBinding<PreferredFileManager>> preferredFileManager,
    std::shared_ptr<corvalle::ValueBinding<QString>> customFileManagerBundleId, QWidget* parent)
    : QWidget(parent), preferred_(std::move(preferredFileManager)), custom_(std::move(customFileManagerBundleId)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* section = new corvalle::SettingsSection(localized("File Manager", "Settings section title"));
    layout->addWidget(section);

    const QPointer<FileManagerSettingsSection> self(this);
    picker_ = settingsEnumPicker<PreferredFileManager>(
        localized("Open Folders With", "Settings control title"),
        localized("App used to open folders, reveal files, and open the Trash. System Default follows the app set as "
                  "your folder handler.",
                  "Settings control description"),
        pickerOptions<PreferredFileManager>(optionTitle),
        std::make_shared<ObservedBinding<PreferredFileManager>>(preferred_, [self](const PreferredFileManager&) {
            if (self) self->refresh();
        }));
    settingsrows::markSearchable(*picker_, QString::fromLatin1(kRowId));
    section->addRow(picker_);

    chosenPlacement_ = new QWidget;
    auto* chosen = new QVBoxLayout(chosenPlacement_);
    chosen->setContentsMargins(0, 0, 0, 0);
    section->addRow(chosenPlacement_);

    custom_->follow([self](const QString&) {
        if (self) self->refresh();
    });
    refresh();
}

void FileManagerSettingsSection::refresh() {
    const bool shown = preferred_->value() == PreferredFileManager::custom;
    chosenPlacement_->setVisible(shown);
    // The row is built anew so that its title names the application as it is installed now.
    delete chosenIndent_;
    chosenRow_ = nullptr;
    if (!shown) return;
    const QPointer<FileManagerSettingsSection> self(this);
    auto* choose = new corvalle::SettingsSecondaryButton(localized("Choose App\u2026", nullptr), QStringLiteral("folder"),
                                                         false, false, [self] {
                                                             if (self) self->chooseApp();
                                                         });
    chosenRow_ = new corvalle::SettingsRow(
        chosenAppTitle(custom_->value()),
        localized("Folders and the Trash will open in this app", "Custom file manager row description"), choose);
    chosenIndent_ = corvalle::settingsIndented(chosenRow_, kChosenAppIndent);
    chosenPlacement_->layout()->addWidget(chosenIndent_);
}

void FileManagerSettingsSection::chooseApp() {
    auto custom = custom_;
    chooseApplicationBundleIdentifiers(
        localized("Choose the app that should open folders and the Trash", "File manager open panel message"),
        localized("Choose", "File manager open panel confirm button"), [custom](const QList<QString>& ids) {
            if (!ids.isEmpty() && !ids.front().isEmpty()) custom->setValue(ids.front());
        });
}

}  // namespace varomint
