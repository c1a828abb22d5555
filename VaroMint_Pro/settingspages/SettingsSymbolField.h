#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingspages/SymbolPickerHost.h"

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

    // Opens the picker sheet.
    void choose();
    bool isShowingPicker() const { return picker_.isShowingPicker(); }
    // Null while closed.
    SymbolPickerSheet* sheet() const { return picker_.sheet(); }
    // The symbol's tile; hidden when there is nothing to preview.
    QWidget* tile() const { return tile_; }
    QLabel* preview() const { return preview_; }
    QLabel* nameLabel() const { return name_; }
    corvalle::SettingsSecondaryButton* changeButton() const { return change_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showSymbol(const QString& name);

    QLabel* caption_ = nullptr;
    QWidget* tile_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* name_ = nullptr;
    corvalle::SettingsSecondaryButton* change_ = nullptr;
    SymbolPickerHost picker_;
};

}  // namespace varomint
