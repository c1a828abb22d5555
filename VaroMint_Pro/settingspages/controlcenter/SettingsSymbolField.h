#pragma once

#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/ValueBinding.h"

#include <QString>

#include <memory>

class QLabel;

namespace varomint {

// A settings row for a symbol name: the label, the symbol drawn beside it ("None" when the name
// is empty or no system symbol) and "Change", which opens the symbol picker in a sheet. [main]
class SettingsSymbolField : public corvalle::SettingsRow {
    Q_OBJECT

public:
    SettingsSymbolField(std::shared_ptr<corvalle::ValueBinding<QString>> symbol, const QString& label,
                        QWidget* parent = nullptr);

    // Opens the picker sheet.
    void choose();
    QLabel* preview() const { return preview_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showSymbol(const QString& name);

    std::shared_ptr<corvalle::ValueBinding<QString>> symbol_;
    QLabel* preview_ = nullptr;
};

}  // namespace varomint
