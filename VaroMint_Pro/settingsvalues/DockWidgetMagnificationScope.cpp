#include "VaroMint_Pro/settingsvalues/DockWidgetMagnificationScope.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Widget magnification scope";

QStringView englishTitle(DockWidgetMagnificationScope value) {
    switch (value) {
    case DockWidgetMagnificationScope::allStyles: return u"All Styles";
    case DockWidgetMagnificationScope::floatingOnly: return u"Floating Only";
    case DockWidgetMagnificationScope::taskbarOnly: return u"Taskbar Only";
    }
    return {};
}

}  // namespace

QString displayName(DockWidgetMagnificationScope value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
