#include "VaroMint_Pro/settingspages/SettingsAppPickerSheet.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settingspages/SearchableAppPickerView.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/ApplicationChooser.h"


namespace varomint {

SettingsAppPickerSheet* SettingsAppPickerSheet::present(QWidget& host, const QString& title, Chosen chosen,
                                                        DockItemIconMemo* iconMemo) {
    auto* sheet = new SettingsAppPickerSheet(host, title, std::move(chosen), iconMemo);
    sheet->open();
    return sheet;
}

SettingsAppPickerSheet::SettingsAppPickerSheet(QWidget& host, const QString& title, Chosen chosen,
                                               DockItemIconMemo* iconMemo)
    : QDialog(host.window()), title_(title), chosen_(std::move(chosen)) {
    view_ = new SearchableAppPickerView(
        title, [](const QString&) { return SearchableAppPickerView::Location{}; }, false, std::nullopt, {},
        [this](const QList<AppLauncherResult>& results) {
            QList<QString> ids;
            for (const AppLauncherResult& result : results)
                if (result.bundleIdentifier && !result.bundleIdentifier->isEmpty()) ids.append(*result.bundleIdentifier);
            finish(ids);
        },
        [this] { finish({}); }, [this] { useOpenPanel(); }, iconMemo);
    view_->placeIn(*this);
    // Escape or the window's close button is a cancel.
    connect(this, &QDialog::rejected, this, [this] { finish({}); });
}

SearchableAppPickerView* SettingsAppPickerSheet::view() const { return view_; }

void SettingsAppPickerSheet::finish(const QList<QString>& bundleIdentifiers) {
    if (Chosen chosen = std::exchange(chosen_, nullptr)) chosen(bundleIdentifiers);
    dismiss();
}

void SettingsAppPickerSheet::dismiss() {
    // Called from the sheet's own buttons: it goes once they have returned.
    disconnect(this, &QDialog::rejected, this, nullptr);
    hide();
    deleteLater();
}

void SettingsAppPickerSheet::useOpenPanel() {
    Chosen chosen = std::exchange(chosen_, nullptr);
    const QString title = title_;
    dismiss();
    if (!chosen) return;
    // The panel opens once the sheet is gone.
    platform::Platform::current().executor().main().postAfterContinuous(
        seconds(SearchableAppPickerView::kOpenPanelDelay), [title, chosen = std::move(chosen)] {
            chooseApplicationBundleIdentifiers(title, localizedText(u"Add Apps", u"Settings control title"), chosen);
        });
}

}  // namespace varomint
