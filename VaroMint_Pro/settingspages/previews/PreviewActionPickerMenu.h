#pragma once

#include "Corvalle/controls/ValueBinding.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace varomint {

// "Choose Actions": a button with the n/5 summary that opens a popover listing every window
// action by category; a click switches an action on (appended, at most five) or off. [main]
class PreviewActionPickerMenu : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLimit = 5;

    // How the popover shows one action for a stored order.
    struct RowState {
        bool selected = false;
        // Not on while the limit is reached: drawn faded, ignores clicks.
        bool disabled = false;
        // "On", "Max" or nothing.
        QString stateWord;
        bool monochromeGlyph = false;
        bool operator==(const RowState&) const = default;
    };
    static RowState rowState(const QList<PreviewAction>& stored, PreviewAction action, bool monochromeButtons);
    static QString summary(const QList<PreviewAction>& stored);

    PreviewActionPickerMenu(std::shared_ptr<corvalle::ValueBinding<QList<PreviewAction>>> enabledActionOrder,
                            bool monochromeButtons, QWidget* parent = nullptr);
    ~PreviewActionPickerMenu() override;

    // "n/5", or "None".
    QString summary() const;
    bool isPickerShown() const;
    void setPickerShown(bool shown);
    // A click on the row of `action`.
    void toggle(PreviewAction action);
    // The open popover, or null.
    QWidget* popover() const;

    // Makes the page find the actions' search ids on this control; a search for one opens the
    // popover on it.
    void revealActionsFoundBySearch();

private:
    void refresh();

    std::shared_ptr<corvalle::ValueBinding<QList<PreviewAction>>> enabledActionOrder_;
    bool monochromeButtons_;
    QPointer<QWidget> button_;
    QPointer<QWidget> popover_;
    bool shown_ = false;
    bool revealsFoundActions_ = false;
};

}  // namespace varomint
