#include "VaroMint_Pro/settingsvalues/FolderViewStyle.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Folder view style";

QStringView englishTitle(FolderViewStyle value) {
    switch (value) {
    case FolderViewStyle::list: return u"List";
    case FolderViewStyle::grid: return u"Grid";
    case FolderViewStyle::accordion: return u"Accordion";
    }
    return {};
}

}  // namespace

QString displayName(FolderViewStyle value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
