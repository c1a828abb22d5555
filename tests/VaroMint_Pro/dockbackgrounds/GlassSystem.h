#pragma once

#include "Platform/test/TableSymbolResolver.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <initializer_list>

namespace varomint::test {

// A system offering the private glass flavours and legacy glass variants a test names.
struct GlassSystem {
    platform::test::TableSymbolResolver resolver;

    GlassSystem& offerPrivate(std::initializer_list<DockLiquidGlassFlavor> flavors, bool focusBorder = false) {
        resolver.addType("7SwiftUI6_GlassV", {.size = 40, .alignment = 8});
        resolver.addSymbol("$s7SwiftUI5GlassV8explicitAcA01_C0V_tcfC");
        for (DockLiquidGlassFlavor f : flavors)
            for (const LiquidGlass::Variant& v : LiquidGlass::variants())
                if (v.flavor == f) resolver.addSymbol(std::string(v.symbol));
        if (focusBorder) resolver.addSymbol("$s7SwiftUI6_GlassV11focusBorderACvgZ");
        return *this;
    }
    GlassSystem& offerLegacy(std::initializer_list<DockLiquidGlassFlavor> flavors, bool experimental = false) {
        resolver.addType("7SwiftUI8MaterialV13_GlassVariantV", {.size = 144, .alignment = 8});
        resolver.addSymbol("$s7SwiftUI8MaterialV6_glassyA2C13_GlassVariantVFZ");
        for (DockLiquidGlassFlavor f : flavors)
            for (const LiquidGlass::Variant& v : LiquidGlass::legacyVariants())
                if (v.flavor == f) resolver.addSymbol(std::string(v.symbol));
        if (experimental) resolver.addSymbol("$s7SwiftUI8MaterialV18_experimentalGlassACvgZ");
        return *this;
    }
};

}  // namespace varomint::test
