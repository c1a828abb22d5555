#include "VaroMint_Pro/settingspages/interactions/FileManagerSettingsSection.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"

#include "VaroMint_Pro/settingspages/ChosenApplicationRow.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/interactions/InteractionBindings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

using settingsrows::localized;

QString optionTitle(PreferredFileManager value) {
    switch (value) {
        case PreferredFileManager::systemDefault: return localized("System Default", "File manager picker option");
        // The desktop's own file manager, reached the system's way: named as the desktop names it.
        case PreferredFileManager::finder: return systemFileManagerDisplayName(platform::Platform::current());
        case PreferredFileManager::custom: return localized("Other App\u2026", "File manager picker option");
    }
    return {};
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

    chosen_ = new ChosenApplicationRow(
        custom_,
        {localized("Folders and the Trash will open in this app", "Custom file manager row description"),
         localized("No App Selected", "Custom file manager row title when none is chosen"), QStringLiteral("folder"),
         localized("Choose the app that should open folders and the Trash", "File manager open panel message"),
         localized("Choose", "File manager open panel confirm button")});
    section->addRow(chosen_);
    refresh();
}

void FileManagerSettingsSection::refresh() {
    chosen_->setVisible(preferred_->value() == PreferredFileManager::custom);
}

corvalle::SettingsRow* FileManagerSettingsSection::chosenAppRow() const {
    return chosen_->isHidden() ? nullptr : chosen_->row();
}

QWidget* FileManagerSettingsSection::chosenAppPlacement() const { return chosen_; }

void FileManagerSettingsSection::chooseApp() { chosen_->chooseApp(); }

}  // namespace varomint
