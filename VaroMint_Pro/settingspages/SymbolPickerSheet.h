#pragma once

#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/controls/ValueBinding.h"

#include <QString>

#include <memory>

namespace corvalle {
class SettingsPrimaryButton;
class SettingsSymbolPicker;
}  // namespace corvalle

namespace varomint {

// "Choose SF Symbol": the library's symbol grid over the settings window while `showingPicker`
// is set, writing each choice into `symbol` at once; "Done" and the close button only close it,
// a choice made meanwhile stays. The grid reads and writes `symbol` through a relay of its own,
// so the owner stays the binding's one follower and hands changes on with `symbolChanged`. [main]
class SymbolPickerSheet : public corvalle::SettingsSheet {
    Q_OBJECT

public:
    SymbolPickerSheet(std::shared_ptr<corvalle::ValueBinding<QString>> symbol,
                      std::shared_ptr<corvalle::ValueBinding<bool>> showingPicker, QWidget* host);

    // Opens a sheet over `host`'s window and sets `showingPicker`; the sheet deletes itself once
    // closed.
    static SymbolPickerSheet* present(std::shared_ptr<corvalle::ValueBinding<QString>> symbol,
                                      std::shared_ptr<corvalle::ValueBinding<bool>> showingPicker, QWidget* host);
    // Whether a preview is drawn for `name`: not empty and a symbol the system knows.
    static bool previewsSymbol(const QString& name);

    // The symbol changed through the owner's binding: the grid marks it.
    void symbolChanged(const QString& symbol);

    corvalle::SettingsSymbolPicker* picker() const { return picker_; }
    corvalle::SettingsPrimaryButton* doneButton() const { return done_; }

private:
    class Relay;
    SymbolPickerSheet(std::shared_ptr<corvalle::ValueBinding<QString>> symbol,
                      std::shared_ptr<corvalle::ValueBinding<bool>> showingPicker, QWidget* host, QWidget* content);

    std::shared_ptr<Relay> relay_;
    corvalle::SettingsSymbolPicker* picker_;
    corvalle::SettingsPrimaryButton* done_;
};

}  // namespace varomint
