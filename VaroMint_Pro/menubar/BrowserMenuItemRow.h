#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/menubar/CommandRowStyle.h"
#include "VaroMint_Pro/menubar/MenuBarItem.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace varomint {

class CommandPinButton;
class DrawerActionRow;
class ExpandedMenuIds;
class MenuBarCommands;
class MenuChevron;
class PinRevision;

// One item of another application's menu in the command browser: a command, which runs and
// pins, or a submenu, which opens in place and shows its items as rows indented below it (down
// to depth 3). Which submenus are open and the pin counter live in the browser; the row keeps
// nothing of its own and reads the pin state from the store whenever the counter moves. [main]
class BrowserMenuItemRow : public QWidget {
    Q_OBJECT

public:
    static constexpr double kChildIndent = 12;
    static constexpr int kMaxExpandingDepth = 2;
    static constexpr double kDisabledOpacity = 0.4;
    static constexpr double kOpenAngle = 90;
    // The submenu animation, under the global animation speed.
    static constexpr double kSpringResponse = 0.2;
    static constexpr double kSpringDamping = 0.85;

    struct Fields {
        MenuBarItem item;
        int depth = 0;
        // The top-level menu's title, the same at every level.
        QString menuTitle;
        QString bundleId;
        platform::RunningApplicationRef runningApp;
        CommandRowStyle style;
        MenuBarCommands* commands = nullptr;
        QPointer<ExpandedMenuIds> expandedMenuIds;
        QPointer<PinRevision> pinRevision;
        std::function<void()> onDismiss;
    };

    explicit BrowserMenuItemRow(Fields fields, QWidget* parent = nullptr);

    const Fields& fields() const { return fields_; }
    bool isSubmenu() const { return !fields_.item.children.isEmpty(); }
    bool isOpen() const;

    // Presses the item in the application, counts the use and dismisses.
    void run();
    void togglePin();
    void toggleExpanded();
    Fields childFields(const MenuBarItem& child) const;

    DrawerActionRow* row() const { return row_; }
    CommandPinButton* pinButton() const { return pinButton_; }
    MenuChevron* chevron() const { return chevron_; }
    // The child rows while the submenu is shown open; empty otherwise.
    QList<BrowserMenuItemRow*> childRows() const;
    QWidget* childrenView() const { return children_; }

private:
    void buildCommand();
    void buildSubmenu();
    void followExpansion();
    void showChildren(bool open, bool animated);
    void applyReveal();

    const Fields fields_;
    DrawerActionRow* row_ = nullptr;
    CommandPinButton* pinButton_ = nullptr;
    MenuChevron* chevron_ = nullptr;
    QWidget* children_ = nullptr;
    bool shownOpen_ = false;
    double reveal_ = 0;
    Animation animation_;
};

}  // namespace varomint
