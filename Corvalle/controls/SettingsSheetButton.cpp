#include "Corvalle/controls/SettingsSheetButton.h"

#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/controls/ValueBinding.h"

namespace corvalle {

SettingsSheetButton::SettingsSheetButton(std::optional<QString> title, std::optional<QString> systemImage,
                                         std::optional<QString> sheetTitle, std::function<QWidget*()> sheetContent,
                                         QWidget* parent)
    : SettingsCardButton(std::move(systemImage), title, false, parent),
      sheetTitle_(sheetTitle ? sheetTitle : title), sheetContent_(std::move(sheetContent)), presented_(localValue(false)) {
    connect(this, &QAbstractButton::clicked, this, &SettingsSheetButton::present);
}

bool SettingsSheetButton::isPresented() const { return presented_->value(); }

void SettingsSheetButton::present() {
    if (presented_->value()) return;
    // A fresh sheet each time, so its content starts anew; the old one goes when it closed.
    if (sheet_) sheet_->deleteLater();
    presented_ = localValue(false);
    sheet_ = new SettingsSheet(presented_, sheetTitle_, sheetContent_ ? sheetContent_() : nullptr, this);
    presented_->setValue(true);
}

}  // namespace corvalle
