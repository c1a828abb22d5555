#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingspages/SymbolPickerHost.h"

#include <QPushButton>
#include <QString>

#include <memory>

namespace varomint {

// A small bordered button for rows that take a symbol name: the symbol (when the system knows
// it) and its name; a click opens "Choose SF Symbol", whose choices go straight into `symbol`.
// An empty name shows an empty label. [main]
class SymbolPickerButton : public QPushButton {
    Q_OBJECT

public:
    explicit SymbolPickerButton(std::shared_ptr<corvalle::ValueBinding<QString>> symbol, QWidget* parent = nullptr);

    // Opens the picker sheet.
    void choose();
    bool isShowingPicker() const { return picker_.isShowingPicker(); }
    // Null while closed.
    SymbolPickerSheet* sheet() const { return picker_.sheet(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showSymbol(const QString& name);

    SymbolPickerHost picker_;
};

}  // namespace varomint
