#include "VaroMint_Pro/settingsvalues/FolderSortOrder.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Folder sort option";

QStringView englishTitle(FolderSortOrder value) {
    switch (value) {
    case FolderSortOrder::dateModified: return u"Date Modified";
    case FolderSortOrder::name: return u"Name";
    case FolderSortOrder::size: return u"Size";
    case FolderSortOrder::kind: return u"Kind";
    }
    return {};
}

}  // namespace

QString displayName(FolderSortOrder value) { return localizedText(englishTitle(value), kTitleComment); }

}  // namespace varomint
