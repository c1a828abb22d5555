#pragma once

namespace varomint {

class DockItem;

// Whether activating the item opens a folder view: a folder item always; a file item whose path
// is a directory now (a link followed), asked of the file system on every call; nothing else.
bool opensAsFolder(const DockItem& item);

}  // namespace varomint
