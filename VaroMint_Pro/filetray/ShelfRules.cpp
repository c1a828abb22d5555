#include "VaroMint_Pro/filetray/ShelfRules.h"

#include <algorithm>

namespace varomint {

QList<FileTrayPinnedFolder> shownPinnedFolders(const QList<FileTrayPinnedFolder>& pinned) {
    return pinned.first(std::min(pinned.size(), kMaxShownPinnedFolders));
}

FooterZonePageKind initialShelfPage(ShelfPageConfiguration configuration, FooterZonePageKind lastOpened) {
    const QList<FooterZonePageKind> offered = pages(configuration);
    return offered.contains(lastOpened) ? lastOpened : offered.constFirst();
}

bool showsShelfPageSwitcher(ShelfPageConfiguration configuration) { return pages(configuration).size() > 1; }

}  // namespace varomint
