#include "VaroMint_Pro/folders/DockItemOpensAsFolder.h"

#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"

namespace varomint {

bool opensAsFolder(const DockItem& item) {
    if (item.is<DockItem::Folder>()) return true;
    const DockItem::File* file = item.as<DockItem::File>();
    if (!file) return false;
    return platform::Platform::current().fileSystem().isDirectory(file->path).value_or(false);
}

}  // namespace varomint
