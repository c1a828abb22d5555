#include "VaroMint_Pro/settingspages/ChosenApplicationRow.h"

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/ui/Constants.h"
#include "Platform/ui/ModalUI.h"
#include "Platform/ui/OpenPanelOptions.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/ApplicationsFolder.h"

#include <QVBoxLayout>

namespace varomint {

ChosenApplicationRow::ChosenApplicationRow(std::shared_ptr<corvalle::ValueBinding<QString>> bundleId,
                                           ChosenApplicationTexts texts, QWidget* parent)
    : QWidget(parent), bundleId_(std::move(bundleId)), texts_(std::move(texts)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const QPointer<ChosenApplicationRow> self(this);
    bundleId_->follow([self](const QString&) {
        if (self) self->refresh();
    });
    refresh();
}

void ChosenApplicationRow::refresh() {
    const QString id = bundleId_->value();
    const bool found = !id.isEmpty() && platform::Platform::current().workspace().urlForApplication(id);
    const QString title = found ? appDisplayNameForBundleID(id) : texts_.noneTitle;
    if (row_ && row_->title() == title) return;
    // The row is built anew: its title is fixed once made.
    delete indent_;
    const QPointer<ChosenApplicationRow> self(this);
    auto* choose = new corvalle::SettingsSecondaryButton(settingsrows::localized("Choose App\u2026", nullptr),
                                                         texts_.symbol, false, false, [self] {
                                                             if (self) self->chooseApp();
                                                         });
    row_ = new corvalle::SettingsRow(title, texts_.description, choose);
    indent_ = corvalle::settingsIndented(row_, kIndent);
    layout()->addWidget(indent_);
}

void ChosenApplicationRow::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void ChosenApplicationRow::chooseApp() {
    platform::OpenPanelOptions options;
    options.allowedContentTypes = {QString(platform::kUTTypeApplicationBundle)};
    options.allowsMultipleSelection = false;
    options.canChooseFiles = true;
    options.canChooseDirectories = false;
    options.message = texts_.message;
    options.prompt = texts_.prompt;
    options.directory = applicationsStartDirectory(platform::Platform::current()).value_or(QString());
    // The binding, not the row: a panel still open when the row goes writes its answer all the same.
    platform::Platform::current().modalUI().beginOpenPanel(
        options, [bundleId = bundleId_](const platform::OpenPanelResult& result) {
            if (result.response != platform::kModalResponseOK || result.paths.isEmpty()) return;
            const auto bundle = platform::Platform::current().bundles().bundleAt(result.paths.front());
            if (!bundle) return;
            const auto id = bundle->bundleIdentifier();
            if (id && !id->isEmpty()) bundleId->setValue(*id);
        });
}

}  // namespace varomint
