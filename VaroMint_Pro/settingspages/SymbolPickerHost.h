#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingspages/SymbolPickerSheet.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace varomint {

// What a symbol control keeps of its picker: the owner's binding, whose one follower it is
// (handing each change to the control's `show` and to an open sheet's grid), the
// `showingPicker` flag and the sheet while it is open. Gone, it closes the sheet and lets go of
// the binding, which may outlive the control. [main]
class SymbolPickerHost {
public:
    SymbolPickerHost(std::shared_ptr<corvalle::ValueBinding<QString>> symbol, std::function<void(const QString&)> show);
    ~SymbolPickerHost();
    SymbolPickerHost(const SymbolPickerHost&) = delete;
    SymbolPickerHost& operator=(const SymbolPickerHost&) = delete;

    QString symbol() const { return symbol_->value(); }
    // Opens the sheet over `host`'s window; nothing while one is open.
    void choose(QWidget* host);
    bool isShowingPicker() const { return showingPicker_->value(); }
    // Null while closed.
    SymbolPickerSheet* sheet() const { return sheet_; }

private:
    std::shared_ptr<corvalle::ValueBinding<QString>> symbol_;
    std::shared_ptr<corvalle::ValueBinding<bool>> showingPicker_ = corvalle::localValue(false);
    QPointer<SymbolPickerSheet> sheet_;
};

}  // namespace varomint
