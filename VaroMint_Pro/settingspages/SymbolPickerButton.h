#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingspages/SymbolPickerSheet.h"

#include <QPointer>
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
    ~SymbolPickerButton() override;

    // Opens the picker sheet.
    void choose();
    bool isShowingPicker() const { return showingPicker_->value(); }
    // Null while closed.
    SymbolPickerSheet* sheet() const { return sheet_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showSymbol(const QString& name);

    std::shared_ptr<corvalle::ValueBinding<QString>> symbol_;
    std::shared_ptr<corvalle::ValueBinding<bool>> showingPicker_ = corvalle::localValue(false);
    QPointer<SymbolPickerSheet> sheet_;
};

}  // namespace varomint
