#include "VaroMint_Pro/settingsvalues/DockPinEnd.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Dock pin end";

QStringView englishTitle(DockPinEnd value) {
    switch (value) {
    case DockPinEnd::header: return u"Header (Leading)";
    case DockPinEnd::footer: return u"Footer (Trailing)";
    }
    return {};
}

}  // namespace

QString displayName(DockPinEnd value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
