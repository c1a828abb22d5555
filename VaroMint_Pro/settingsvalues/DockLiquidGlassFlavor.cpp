#include "VaroMint_Pro/settingsvalues/DockLiquidGlassFlavor.h"

#include "VaroMint_Pro/core/LocalizedText.h"

namespace varomint {

namespace {

constexpr QStringView kTitleComment = u"Liquid Glass flavor name";

QStringView englishTitle(DockLiquidGlassFlavor value) {
    switch (value) {
    case DockLiquidGlassFlavor::dock: return u"Dock";
    case DockLiquidGlassFlavor::controlCenter: return u"Control Center";
    case DockLiquidGlassFlavor::notificationCenter: return u"Notification Center";
    case DockLiquidGlassFlavor::regular: return u"Regular";
    case DockLiquidGlassFlavor::sidebar: return u"Sidebar";
    case DockLiquidGlassFlavor::widgets: return u"Widgets";
    case DockLiquidGlassFlavor::appIcons: return u"App Icons";
    case DockLiquidGlassFlavor::avPlayer: return u"AV Player";
    case DockLiquidGlassFlavor::monogram: return u"Monogram";
    case DockLiquidGlassFlavor::loupe: return u"Loupe";
    case DockLiquidGlassFlavor::keyboard: return u"Keyboard";
    case DockLiquidGlassFlavor::clearGlass: return u"Clear";
    case DockLiquidGlassFlavor::siriSnippet: return u"Siri Snippet";
    case DockLiquidGlassFlavor::camera: return u"Camera";
    case DockLiquidGlassFlavor::cartouchePopover: return u"Popover";
    case DockLiquidGlassFlavor::siri: return u"Siri";
    case DockLiquidGlassFlavor::menu: return u"Menu";
    case DockLiquidGlassFlavor::inspector: return u"Inspector";
    case DockLiquidGlassFlavor::experimental: return u"Experimental";
    }
    return {};
}

}  // namespace

QString displayName(DockLiquidGlassFlavor value) {
    return localizedText(englishTitle(value), kTitleComment);
}

}  // namespace varomint
