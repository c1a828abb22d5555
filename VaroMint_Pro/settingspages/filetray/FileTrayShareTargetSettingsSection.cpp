#include "VaroMint_Pro/settingspages/filetray/FileTrayShareTargetSettingsSection.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "VaroMint_Pro/settingspages/ChosenApplicationRow.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/interactions/InteractionBindings.h"

#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

namespace {

using settingsrows::localized;

QString optionTitle(FileTrayShareTarget target) {
    switch (target) {
        case FileTrayShareTarget::airDrop: return localized("Paired Device", "Share target picker option");
        case FileTrayShareTarget::customApp: return localized("Chosen App", "Share target picker option");
    }
    return {};
}

}  // namespace

FileTrayShareTargetSettingsSection::FileTrayShareTargetSettingsSection(
    std::shared_ptr<corvalle::ValueBinding<FileTrayShareTarget>> shareTarget,
    std::shared_ptr<corvalle::ValueBinding<QString>> shareAppBundleId, QWidget* parent)
    : QWidget(parent), shareTarget_(std::move(shareTarget)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    const QPointer<FileTrayShareTargetSettingsSection> self(this);
    picker_ = settingsEnumPicker<FileTrayShareTarget>(
        localized("Send Files With", "Settings control title"),
        localized("Where files sent from the Send to Device zone and menus go: a device paired with KDE Connect or "
                  "GSConnect, or another app, such as a transfer service like LocalSend.",
                  "Settings control description"),
        pickerOptions<FileTrayShareTarget>(optionTitle),
        std::make_shared<ObservedBinding<FileTrayShareTarget>>(shareTarget_, [self](const FileTrayShareTarget&) {
            if (self) self->refresh();
        }));
    settingsrows::markSearchable(*picker_, QString::fromLatin1(kRowId));
    layout->addWidget(picker_);

    chosen_ = new ChosenApplicationRow(
        std::move(shareAppBundleId),
        {localized("Files will be opened with this app instead of being sent to a paired device", "Share target app row description"),
         localized("No App Selected", "Share target row title when none is chosen"), QStringLiteral("paperplane"),
         localized("Choose the app that should receive files sent from the shelf", "Share target open panel message"),
         localized("Choose", "Share target open panel confirm button")});
    layout->addWidget(chosen_);
    refresh();
}

void FileTrayShareTargetSettingsSection::refresh() {
    chosen_->setVisible(shareTarget_->value() == FileTrayShareTarget::customApp);
}

}  // namespace varomint
