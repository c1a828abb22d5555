#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"

#include <QList>
#include <QString>

namespace varomint {

// One subfolder opened inside a folder panel: its path, the title shown for it, and its items in
// the order they were listed and sorted when it was opened (or last relisted).
struct FolderLevel {
    QString path;
    QString name;
    QList<DockItem> items;
    FolderAccessState accessState = FolderAccessState::accessible;

    bool operator==(const FolderLevel&) const = default;
};

}  // namespace varomint
