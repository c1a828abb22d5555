#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingspages/SymbolPickerSheet.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;

namespace corvalle {
class SettingsSecondaryButton;
}

namespace varomint {

// A labelled field for a symbol name: the caption above a faint box that holds the symbol's tile
// (when the system knows it), the name ("None" when empty) and "Change", which opens "Choose SF
// Symbol"; choices go straight into `symbol`. The caller localizes `label`. [main]
class SettingsSymbolField : public QWidget {
    Q_OBJECT

public:
    SettingsSymbolField(std::shared_ptr<corvalle::ValueBinding<QString>> symbol, const QString& label,
                        QWidget* parent = nullptr);
    ~SettingsSymbolField() override;

    // Opens the picker sheet.
    void choose();
    bool isShowingPicker() const { return showingPicker_->value(); }
    // Null while closed.
    SymbolPickerSheet* sheet() const { return sheet_; }
    // The symbol's tile; hidden when there is nothing to preview.
    QLabel* preview() const { return preview_; }
    QLabel* nameLabel() const { return name_; }
    corvalle::SettingsSecondaryButton* changeButton() const { return change_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    class FieldBox;
    void showSymbol(const QString& name);

    std::shared_ptr<corvalle::ValueBinding<QString>> symbol_;
    std::shared_ptr<corvalle::ValueBinding<bool>> showingPicker_ = corvalle::localValue(false);
    QPointer<SymbolPickerSheet> sheet_;
    QLabel* caption_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* name_ = nullptr;
    corvalle::SettingsSecondaryButton* change_ = nullptr;
};

}  // namespace varomint
