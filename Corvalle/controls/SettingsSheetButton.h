#pragma once

#include "Corvalle/controls/SettingsCardButton.h"

#include <functional>
#include <memory>
#include <optional>

namespace corvalle {

class SettingsSheet;
template <typename T>
class ValueBinding;

// A card button that opens its own sheet: titled with `sheetTitle`, else the button's title;
// without either the sheet has no title bar. [main]
class SettingsSheetButton : public SettingsCardButton {
    Q_OBJECT

public:
    SettingsSheetButton(std::optional<QString> title, std::optional<QString> systemImage,
                        std::optional<QString> sheetTitle, std::function<QWidget*()> sheetContent,
                        QWidget* parent = nullptr);

    bool isPresented() const;
    // The open sheet; null while closed.
    SettingsSheet* sheet() const { return sheet_; }

private:
    void present();

    std::optional<QString> sheetTitle_;
    std::function<QWidget*()> sheetContent_;
    std::shared_ptr<ValueBinding<bool>> presented_;
    SettingsSheet* sheet_ = nullptr;
};

}  // namespace corvalle
