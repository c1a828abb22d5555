#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace platform {
class Platform;
}

namespace varomint {

class DrawerActionRow;

// The actions of one entry of a folder list: "Open", the reveal in the file manager, "Copy
// Path", "Copy File" and "Move to Trash". Every action is followed by exactly one onDismiss.
// An entry that is neither a folder nor a file offers nothing. [main]
class FolderItemActionsPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidth = 240;
    static constexpr double kMaxWidth = 360;

    FolderItemActionsPanel(DockItem item, std::function<void()> onDismiss, platform::Platform& platform,
                           QWidget* parent = nullptr);
    FolderItemActionsPanel(DockItem item, std::function<void()> onDismiss, QWidget* parent = nullptr);

    const DockItem& item() const { return item_; }
    // In the order shown; empty for items without file actions.
    const QList<DrawerActionRow*>& actionRows() const { return rows_; }

private:
    DockItem item_;
    std::function<void()> onDismiss_;
    QList<DrawerActionRow*> rows_;
};

}  // namespace varomint
