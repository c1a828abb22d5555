#pragma once

#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"
#include "VaroMint_Pro/filetray/FooterZonePageKind.h"
#include "VaroMint_Pro/filetray/ShelfPageConfiguration.h"

#include <QList>
#include <QtGlobal>

// The rules the shelf settings carry, as the shelf applies them.
namespace varomint {

// The shelf shows at most this many pinned folders; later entries stay stored.
inline constexpr qsizetype kMaxShownPinnedFolders = 3;

// The pinned folders the shelf shows: the first three.
QList<FileTrayPinnedFolder> shownPinnedFolders(const QList<FileTrayPinnedFolder>& pinned);

// The page the shelf opens on: the last opened one when the configuration offers it, else the
// first page offered.
FooterZonePageKind initialShelfPage(ShelfPageConfiguration configuration, FooterZonePageKind lastOpened);

// A shelf with a single page has no page switcher.
bool showsShelfPageSwitcher(ShelfPageConfiguration configuration);

}  // namespace varomint
