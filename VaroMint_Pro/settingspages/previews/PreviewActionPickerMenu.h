#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/previews/PreviewAction.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace varomint {

// "Choose Actions": a button with the n/5 summary that opens a popover listing every window
// action by category; a click switches an action on (appended, at most five) or off. [main]
class PreviewActionPickerMenu : public QWidget {
public:
    static constexpr int kLimit = 5;

    PreviewActionPickerMenu(std::shared_ptr<corvalle::ValueBinding<QList<PreviewAction>>> enabledActionOrder,
                            bool monochromeButtons, QWidget* parent = nullptr);
    ~PreviewActionPickerMenu() override;

    // "n/5", or "None".
    QString summary() const;
    bool isPickerShown() const;
    void setPickerShown(bool shown);
    // A click on the row of `action`.
    void toggle(PreviewAction action);

private:
    std::shared_ptr<corvalle::ValueBinding<QList<PreviewAction>>> enabledActionOrder_;
    bool monochromeButtons_;
};

}  // namespace varomint
