#include "VaroMint_Pro/settingspages/SymbolPickerSheet.h"

#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSymbolPicker.h"
#include "Platform/core/Platform.h"
#include "Platform/symbols/Symbols.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace varomint {

// The owner's binding as the grid sees it: reads and writes pass through, and the grid's
// follower is kept here instead of displacing the owner's.
class SymbolPickerSheet::Relay final : public corvalle::ValueBinding<QString> {
public:
    explicit Relay(std::shared_ptr<corvalle::ValueBinding<QString>> symbol) : symbol_(std::move(symbol)) {}

    QString value() const override { return symbol_->value(); }
    void setValue(const QString& value) override { symbol_->setValue(value); }
    void follow(Follower follower) override { follower_ = std::move(follower); }
    void changed(const QString& value) const {
        if (follower_) follower_(value);
    }

private:
    std::shared_ptr<corvalle::ValueBinding<QString>> symbol_;
    Follower follower_;
};

SymbolPickerSheet::SymbolPickerSheet(std::shared_ptr<corvalle::ValueBinding<QString>> symbol,
                                     std::shared_ptr<corvalle::ValueBinding<bool>> showingPicker, QWidget* host)
    : SymbolPickerSheet(std::move(symbol), std::move(showingPicker), host, new QWidget) {}

SymbolPickerSheet::SymbolPickerSheet(std::shared_ptr<corvalle::ValueBinding<QString>> symbol,
                                     std::shared_ptr<corvalle::ValueBinding<bool>> showingPicker, QWidget* host,
                                     QWidget* content)
    : corvalle::SettingsSheet(showingPicker, localizedText(u"Choose Icon", u"Symbol picker sheet title"), content,
                              host),
      relay_(std::make_shared<Relay>(std::move(symbol))) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    picker_ = new corvalle::SettingsSymbolPicker(relay_, {}, content);
    column->addWidget(picker_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    done_ = new corvalle::SettingsPrimaryButton(
        localizedText(u"Done", u"Button to dismiss the symbol picker sheet"), std::nullopt, false, false, false,
        corvalle::SettingsPrimaryButton::ButtonStyle::filled, [showingPicker] { showingPicker->setValue(false); }, content);
    buttons->addWidget(done_);
    column->addLayout(buttons);
}

SymbolPickerSheet* SymbolPickerSheet::present(std::shared_ptr<corvalle::ValueBinding<QString>> symbol,
                                              std::shared_ptr<corvalle::ValueBinding<bool>> showingPicker, QWidget* host) {
    // Built first, then opened through the flag: the new sheet is the flag's follower before it
    // changes (an earlier sheet's follower is displaced unheard).
    auto* sheet = new SymbolPickerSheet(std::move(symbol), showingPicker, host);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    showingPicker->setValue(true);
    return sheet;
}

bool SymbolPickerSheet::previewsSymbol(const QString& name) {
    return !name.isEmpty() && platform::Platform::current().symbols().exists(name);
}

void SymbolPickerSheet::symbolChanged(const QString& symbol) { relay_->changed(symbol); }

}  // namespace varomint
