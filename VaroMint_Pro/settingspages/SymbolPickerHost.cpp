#include "VaroMint_Pro/settingspages/SymbolPickerHost.h"

namespace varomint {

SymbolPickerHost::SymbolPickerHost(std::shared_ptr<corvalle::ValueBinding<QString>> symbol,
                                   std::function<void(const QString&)> show)
    : symbol_(std::move(symbol)) {
    symbol_->follow([this, show = std::move(show)](const QString& name) {
        if (show) show(name);
        if (sheet_) sheet_->symbolChanged(name);
    });
}

SymbolPickerHost::~SymbolPickerHost() {
    // The sheet lives under the window and writes through the binding: it goes first.
    delete sheet_.data();
    symbol_->follow({});
}

void SymbolPickerHost::choose(QWidget* host) {
    if (sheet_) return;
    sheet_ = SymbolPickerSheet::present(symbol_, showingPicker_, host);
}

}  // namespace varomint
