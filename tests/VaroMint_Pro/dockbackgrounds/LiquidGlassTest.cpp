#include "GlassSystem.h"

#include "Platform/dynamic/ProcessSymbolResolver.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <gtest/gtest.h>

namespace {

using namespace varomint;
using F = DockLiquidGlassFlavor;
using varomint::test::GlassSystem;
using Flavors = std::vector<F>;

const Flavors kEveryFlavor = {F::dock,        F::controlCenter, F::notificationCenter, F::regular,  F::sidebar,
                              F::widgets,     F::appIcons,      F::avPlayer,           F::monogram, F::loupe,
                              F::keyboard,    F::clearGlass,    F::siriSnippet,        F::camera,   F::cartouchePopover,
                              F::siri,        F::menu,          F::inspector,          F::experimental};

TEST(LiquidGlassTest, OnThisSystemNothingResolvesAndEveryLookupIsEmpty) {
    const platform::ProcessSymbolResolver process;
    LiquidGlass glass(process);
    EXPECT_FALSE(glass.isPrivateGlassUsable());
    EXPECT_FALSE(glass.isLegacyGlassUsable());
    EXPECT_TRUE(glass.availableFlavors().empty());
    for (F f : kEveryFlavor) {
        EXPECT_FALSE(glass.glass(f));
        EXPECT_FALSE(glass.legacyMaterial(f));
        EXPECT_EQ(glass.flavorIndex(f), 0);
    }
    EXPECT_FALSE(glass.focusBorderGlass());
    EXPECT_TRUE(process.resolves("dlsym")) << "the look-up itself works: the C library exports it";
}

TEST(LiquidGlassTest, ThePrivateTypeMustFitItsStorageAndTheWrapperMustResolve) {
    struct Case {
        const char* what;
        std::optional<platform::TypeLayout> type;
        bool wrapper;
        bool usable;
    };
    const Case cases[] = {
        {"no type", std::nullopt, true, false},
        {"32 bytes: too small", platform::TypeLayout{32, 8}, true, false},
        {"33 bytes", platform::TypeLayout{33, 8}, true, true},
        {"128 bytes", platform::TypeLayout{128, 8}, true, true},
        {"129 bytes: does not fit", platform::TypeLayout{129, 8}, true, false},
        {"16-byte alignment", platform::TypeLayout{64, 16}, true, false},
        {"no explicit initialiser", platform::TypeLayout{64, 8}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::test::TableSymbolResolver resolver;
        if (c.type) resolver.addType("7SwiftUI6_GlassV", *c.type);
        if (c.wrapper) resolver.addSymbol("$s7SwiftUI5GlassV8explicitAcA01_C0V_tcfC");
        resolver.addSymbol("$s7SwiftUI6_GlassV4dockACvgZ");
        LiquidGlass glass(resolver);
        EXPECT_EQ(glass.isPrivateGlassUsable(), c.usable);
        EXPECT_EQ(glass.privateFlavors(), c.usable ? Flavors{F::dock} : Flavors{});
        EXPECT_EQ(glass.glass(F::dock).has_value(), c.usable);
    }
    // The legacy variant has room for 144 bytes.
    for (const auto& [size, usable] : {std::pair{144u, true}, std::pair{145u, false}}) {
        platform::test::TableSymbolResolver resolver;
        resolver.addType("7SwiftUI8MaterialV13_GlassVariantV", {size, 8});
        resolver.addSymbol("$s7SwiftUI8MaterialV6_glassyA2C13_GlassVariantVFZ");
        EXPECT_EQ(LiquidGlass(resolver).isLegacyGlassUsable(), usable) << size;
    }
}

TEST(LiquidGlassTest, ListsTheFlavoursOnOfferInTableOrder) {
    GlassSystem both;
    both.offerPrivate({F::widgets, F::dock, F::regular}).offerLegacy({F::inspector, F::regular}, true);
    LiquidGlass glass(both.resolver);
    EXPECT_EQ(glass.privateFlavors(), (Flavors{F::regular, F::dock, F::widgets})) << "slider order, not the offer's";
    EXPECT_EQ(glass.legacyFlavors(), (Flavors{F::regular, F::inspector, F::experimental}));
    EXPECT_EQ(glass.availableFlavors(), glass.privateFlavors());

    GlassSystem legacyOnly;
    legacyOnly.offerLegacy({F::dock, F::sidebar});
    LiquidGlass legacy(legacyOnly.resolver);
    EXPECT_EQ(legacy.availableFlavors(), (Flavors{F::dock, F::sidebar}));
}

TEST(LiquidGlassTest, MapsTheChosenFlavourOntoWhatIsOffered) {
    struct Case {
        const char* what;
        GlassSystem system;
        F stored;
        F effective;
        int index;
    };
    auto privateSet = [] { return GlassSystem().offerPrivate({F::regular, F::dock, F::clearGlass, F::controlCenter, F::sidebar}); };
    auto legacySet = [] { return GlassSystem().offerLegacy({F::regular, F::dock, F::controlCenter, F::inspector}, true); };
    Case cases[] = {
        {"on offer: itself", privateSet(), F::dock, F::dock, 1},
        {"private-only flavour kept while private glass exists", privateSet(), F::clearGlass, F::clearGlass, 2},
        {"inspector drawn as regular", privateSet(), F::inspector, F::regular, 0},
        {"experimental drawn as clear", privateSet(), F::experimental, F::clearGlass, 2},
        // notificationCenter sits at 11: controlCenter (8) is 3 away, sidebar (14) too: the earlier wins.
        {"missing: the nearest, the earlier on a tie", privateSet(), F::notificationCenter, F::notificationCenter, 3},
        {"missing: nearest by table position", privateSet(), F::widgets, F::widgets, 4},
        {"missing at the clear end", privateSet(), F::loupe, F::loupe, 0},
        {"legacy keeps its own inspector", legacySet(), F::inspector, F::inspector, 3},
        {"legacy keeps its own experimental", legacySet(), F::experimental, F::experimental, 4},
        {"legacy: private-only flavour becomes regular", legacySet(), F::monogram, F::regular, 0},
        {"legacy: clear becomes regular", legacySet(), F::clearGlass, F::regular, 0},
        {"legacy: missing sidebar is nearest controlCenter", legacySet(), F::sidebar, F::sidebar, 2},
        {"nothing offered", GlassSystem(), F::sidebar, F::sidebar, 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        LiquidGlass glass(c.system.resolver);
        EXPECT_EQ(glass.effectiveFlavor(c.stored), c.effective);
        EXPECT_EQ(glass.flavorIndex(c.stored), c.index);
    }
}

TEST(LiquidGlassTest, WithOnlyUnplacedFlavoursOnOfferTheMiddleIsChosen) {
    GlassSystem system;
    system.offerLegacy({F::inspector}, true);  // neither has a place in the slider order
    LiquidGlass glass(system.resolver);
    ASSERT_EQ(glass.availableFlavors(), (Flavors{F::inspector, F::experimental}));
    EXPECT_EQ(glass.flavorIndex(F::dock), 1);
}

TEST(LiquidGlassTest, GlassIsMadeOncePerFlavourDrawnAndFromTheFlavourOnOffer) {
    GlassSystem system;
    system.offerPrivate({F::regular, F::dock, F::controlCenter});
    LiquidGlass glass(system.resolver);
    const auto first = glass.glass(F::controlCenter);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->flavor, F::controlCenter);
    const int calls = system.resolver.getterCallCount();
    const int lookups = system.resolver.resolveCount();
    EXPECT_EQ(glass.glass(F::controlCenter), first);
    EXPECT_EQ(system.resolver.getterCallCount(), calls) << "cached";
    EXPECT_EQ(system.resolver.resolveCount(), lookups) << "no symbol look-ups after the first time";

    const auto nearest = glass.glass(F::appIcons);  // 4: regular (2) and dock (6) tie, regular wins
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->flavor, F::regular);
    EXPECT_NE(nearest->storage, first->storage) << "each flavour's own getter";
    EXPECT_FALSE(glass.legacyMaterial(F::regular)) << "legacy materials only where no private flavour exists";
}

TEST(LiquidGlassTest, LegacyMaterialsAreLookedUpOnEveryCall) {
    GlassSystem system;
    system.offerLegacy({F::regular, F::dock}, true);
    LiquidGlass glass(system.resolver);
    EXPECT_FALSE(glass.glass(F::dock));
    const auto material = glass.legacyMaterial(F::monogram);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->flavor, F::regular) << "monogram maps to regular, first in the legacy list";
    const int lookups = system.resolver.resolveCount();
    ASSERT_TRUE(glass.legacyMaterial(F::monogram));
    EXPECT_GT(system.resolver.resolveCount(), lookups);
    const auto experimental = glass.legacyMaterial(F::experimental);
    ASSERT_TRUE(experimental);
    EXPECT_EQ(experimental->flavor, F::experimental);
}

TEST(LiquidGlassTest, TheFocusBorderNeedsPrivateGlassAndItsOwnGetter) {
    GlassSystem without;
    without.offerPrivate({F::dock});
    EXPECT_FALSE(LiquidGlass(without.resolver).focusBorderGlass());

    GlassSystem with;
    with.offerPrivate({F::dock}, true);
    LiquidGlass glass(with.resolver);
    const auto border = glass.focusBorderGlass();
    ASSERT_TRUE(border);
    EXPECT_FALSE(border->flavor);
    const int calls = with.resolver.getterCallCount();
    EXPECT_EQ(glass.focusBorderGlass(), border);
    EXPECT_EQ(with.resolver.getterCallCount(), calls) << "cached after its first success";
}

}  // namespace
