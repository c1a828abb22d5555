#include "VaroMint_Pro/settingspages/dock/DockProfileExchange.h"

#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/ui/Constants.h"
#include "Platform/ui/ModalUI.h"
#include "Platform/ui/OpenPanelOptions.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/ui/ModalPresentation.h"

#include <QFileInfo>

namespace varomint {

namespace {

using settingsrows::localized;

}  // namespace

DockProfileExchange::DockProfileExchange(DockProfileManager& profiles, platform::Platform& platform)
    : profiles_(profiles), platform_(platform) {}

void DockProfileExchange::show(platform::Alert alert) { presentAlertModally(platform_, std::move(alert)); }

platform::Alert DockProfileExchange::exportSucceeded(const QString& fileName) {
    return {.messageText = localized("Export Successful", "Export success alert title"),
            .informativeText = safeLocalizedFormat(
                QStringLiteral("Dock profiles exported to %@. Note: exports may not be compatible with future versions."),
                {fileName}),
            .style = platform::Alert::Style::informational};
}

platform::Alert DockProfileExchange::exportFailed(const QString& reason) {
    return {.messageText = localized("Export Failed", "Export error alert title"),
            .informativeText = reason,
            .style = platform::Alert::Style::warning};
}

platform::Alert DockProfileExchange::importSucceeded(const DockProfileTransfer::ImportResult& result) {
    QString text = safeLocalizedFormat(QStringLiteral("Imported %lld dock profile(s)."), {qint64(result.count)});
    if (result.skipped > 0)
        text += safeLocalizedFormat(QStringLiteral(" Skipped %lld already existing."), {qint64(result.skipped)});
    if (result.versionMismatch && result.exportedAppVersion)
        text += QLatin1Char('\n') +
                safeLocalizedFormat(QStringLiteral("This file was exported from v%@ and may contain incomplete data."),
                                    {*result.exportedAppVersion});
    return {.messageText = localized("Import Complete", "Import success alert title"),
            .informativeText = text,
            .style = result.versionMismatch ? platform::Alert::Style::warning : platform::Alert::Style::informational};
}

platform::Alert DockProfileExchange::importFailed(const QString& reason) {
    return {.messageText = localized("Import Failed", "Import error alert title"),
            .informativeText = reason,
            .style = platform::Alert::Style::warning};
}

void DockProfileExchange::exportDockProfiles() {
    const std::expected<QByteArray, QString> data = profiles_.transfer().exportProfiles();
    if (!data) {
        show(exportFailed(data.error()));
        return;
    }
    const platform::SavePanelResult chosen = presentPanelModally(
        platform_, {.nameFieldStringValue = QString(kExportFileName), .allowedContentTypes = {QString(kJsonContentType)}});
    if (chosen.response != platform::kModalResponseOK || !chosen.path) return;
    // Written beside and renamed over, so a failed write leaves a file that was there whole.
    const platform::Result<void> written = platform_.fileSystem().writeAtomically(*chosen.path, *data);
    if (!written) {
        show(exportFailed(written.error().text));
        return;
    }
    show(exportSucceeded(QFileInfo(*chosen.path).fileName()));
}

void DockProfileExchange::importDockProfiles(std::function<void()> finished) {
    platform::OpenPanelOptions options;
    options.allowedContentTypes = {QString(kJsonContentType)};
    options.allowsMultipleSelection = false;
    options.canChooseFiles = true;
    options.canChooseDirectories = false;
    options.message = localized("Import Dock Profiles", "Import open panel title");
    // The store and the platform outlive the page that may close while the panel is open.
    DockProfileManager& profiles = profiles_;
    platform::Platform& platform = platform_;
    const platform::OpenPanelResult result = presentPanelModally(platform, options);
    if (result.response == platform::kModalResponseOK && !result.paths.isEmpty())
        DockProfileExchange(profiles, platform).importFile(result.paths.first());
    if (finished) finished();
}

void DockProfileExchange::importFile(const QString& path) {
    const platform::Result<QByteArray> data = platform_.fileSystem().readRegularFile(path, kMaxImportBytes);
    if (!data) {
        show(importFailed(data.error().text));
        return;
    }
    const auto imported = profiles_.transfer().importProfiles(*data);
    if (!imported) {
        show(importFailed(imported.error().description));
        return;
    }
    show(importSucceeded(*imported));
}

}  // namespace varomint
