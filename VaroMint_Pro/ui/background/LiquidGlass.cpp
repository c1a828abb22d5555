#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include "Platform/dynamic/SymbolResolver.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace varomint {

namespace {

using Flavor = DockLiquidGlassFlavor;

constexpr std::string_view kPrivateGlassType = "7SwiftUI6_GlassV";
constexpr std::string_view kExplicitGlass = "$s7SwiftUI5GlassV8explicitAcA01_C0V_tcfC";
constexpr std::string_view kLegacyGlassType = "7SwiftUI8MaterialV13_GlassVariantV";
constexpr std::string_view kLegacyMaterial = "$s7SwiftUI8MaterialV6_glassyA2C13_GlassVariantVFZ";
constexpr std::string_view kExperimentalGlass = "$s7SwiftUI8MaterialV18_experimentalGlassACvgZ";
constexpr std::string_view kFocusBorder = "$s7SwiftUI6_GlassV11focusBorderACvgZ";

bool fits(const std::optional<platform::TypeLayout>& layout, std::size_t maxSize) {
    return layout && layout->size >= 33 && layout->size <= maxSize && layout->alignment <= 8;
}

bool contains(const std::vector<Flavor>& list, Flavor flavor) {
    return std::ranges::find(list, flavor) != list.end();
}

std::optional<int> variantPosition(Flavor flavor) {
    const auto& table = LiquidGlass::variants();
    const auto it = std::ranges::find(table, flavor, &LiquidGlass::Variant::flavor);
    if (it == table.end()) return std::nullopt;
    return int(it - table.begin());
}

}  // namespace

const std::array<LiquidGlass::Variant, 17>& LiquidGlass::variants() {
    static constexpr std::array<Variant, 17> table{{
        {Flavor::monogram, "$s7SwiftUI6_GlassV8monogramACvgZ"},
        {Flavor::loupe, "$s7SwiftUI6_GlassV5loupeACvgZ"},
        {Flavor::regular, "$s7SwiftUI6_GlassV7regularACvgZ"},
        {Flavor::keyboard, "$s7SwiftUI6_GlassV8keyboardACvgZ"},
        {Flavor::appIcons, "$s7SwiftUI6_GlassV8appIconsACvgZ"},
        {Flavor::avPlayer, "$s7SwiftUI6_GlassV8avplayerACvgZ"},
        {Flavor::dock, "$s7SwiftUI6_GlassV4dockACvgZ"},
        {Flavor::clearGlass, "$s7SwiftUI6_GlassV5clearACvgZ"},
        {Flavor::controlCenter, "$s7SwiftUI6_GlassV13controlCenterACvgZ"},
        {Flavor::siriSnippet, "$s7SwiftUI6_GlassV11siriSnippetACvgZ"},
        {Flavor::camera, "$s7SwiftUI6_GlassV6cameraACvgZ"},
        {Flavor::notificationCenter, "$s7SwiftUI6_GlassV18notificationCenterACvgZ"},
        {Flavor::cartouchePopover, "$s7SwiftUI6_GlassV16cartouchePopoverACvgZ"},
        {Flavor::siri, "$s7SwiftUI6_GlassV4siriACvgZ"},
        {Flavor::sidebar, "$s7SwiftUI6_GlassV7sidebarACvgZ"},
        {Flavor::menu, "$s7SwiftUI6_GlassV4menuACvgZ"},
        {Flavor::widgets, "$s7SwiftUI6_GlassV7widgetsACvgZ"},
    }};
    return table;
}

const std::array<LiquidGlass::Variant, 9>& LiquidGlass::legacyVariants() {
    static constexpr std::array<Variant, 9> table{{
        {Flavor::regular, "$s7SwiftUI8MaterialV13_GlassVariantV7regularAEvgZ"},
        {Flavor::dock, "$s7SwiftUI8MaterialV13_GlassVariantV4dockAEvgZ"},
        {Flavor::controlCenter, "$s7SwiftUI8MaterialV13_GlassVariantV13controlCenterAEvgZ"},
        {Flavor::notificationCenter, "$s7SwiftUI8MaterialV13_GlassVariantV18notificationCenterAEvgZ"},
        {Flavor::sidebar, "$s7SwiftUI8MaterialV13_GlassVariantV7sidebarAEvgZ"},
        {Flavor::widgets, "$s7SwiftUI8MaterialV13_GlassVariantV7widgetsAEvgZ"},
        {Flavor::appIcons, "$s7SwiftUI8MaterialV13_GlassVariantV8appIconsAEvgZ"},
        {Flavor::avPlayer, "$s7SwiftUI8MaterialV13_GlassVariantV8avplayerAEvgZ"},
        {Flavor::inspector, "$s7SwiftUI8MaterialV13_GlassVariantV9inspectorAEvgZ"},
    }};
    return table;
}

LiquidGlass::LiquidGlass(const platform::SymbolResolver& resolver) : resolver_(resolver) {}

const LiquidGlass::Fixed& LiquidGlass::fixed() {
    if (fixed_) return *fixed_;
    Fixed f;
    f.privateUsable = fits(resolver_.typeByMangledName(kPrivateGlassType), sizeof(PrivateGlassStorage)) &&
                      resolver_.resolves(kExplicitGlass);
    f.legacyUsable = fits(resolver_.typeByMangledName(kLegacyGlassType), sizeof(LegacyGlassVariantStorage)) &&
                     resolver_.resolves(kLegacyMaterial);
    if (f.privateUsable) {
        for (const Variant& v : variants())
            if (resolver_.resolves(v.symbol)) f.privateFlavors.push_back(v.flavor);
        f.focusBorderResolves = resolver_.resolves(kFocusBorder);
    }
    if (f.legacyUsable) {
        for (const Variant& v : legacyVariants())
            if (resolver_.resolves(v.symbol)) f.legacyFlavors.push_back(v.flavor);
        if (resolver_.resolves(kExperimentalGlass)) f.legacyFlavors.push_back(Flavor::experimental);
    }
    fixed_ = std::move(f);
    return *fixed_;
}

bool LiquidGlass::isPrivateGlassUsable() { return fixed().privateUsable; }
bool LiquidGlass::isLegacyGlassUsable() { return fixed().legacyUsable; }
const std::vector<Flavor>& LiquidGlass::privateFlavors() { return fixed().privateFlavors; }
const std::vector<Flavor>& LiquidGlass::legacyFlavors() { return fixed().legacyFlavors; }

const std::vector<Flavor>& LiquidGlass::availableFlavors() {
    return privateFlavors().empty() ? legacyFlavors() : privateFlavors();
}

Flavor LiquidGlass::effectiveFlavor(Flavor f) {
    const bool anyPrivate = !privateFlavors().empty();
    if (!anyPrivate && contains(legacyFlavors(), f)) return f;
    switch (f) {
    case Flavor::monogram:
    case Flavor::loupe:
    case Flavor::keyboard:
    case Flavor::clearGlass:
    case Flavor::siriSnippet:
    case Flavor::camera:
    case Flavor::cartouchePopover:
    case Flavor::siri:
    case Flavor::menu: return anyPrivate ? f : Flavor::regular;
    case Flavor::inspector: return Flavor::regular;
    case Flavor::experimental: return Flavor::clearGlass;
    default: return f;
    }
}

int LiquidGlass::flavorIndex(Flavor f) {
    const Flavor e = effectiveFlavor(f);
    const std::vector<Flavor>& list = availableFlavors();
    if (const auto it = std::ranges::find(list, e); it != list.end()) return int(it - list.begin());
    if (list.empty()) return 0;
    const std::optional<int> target = variantPosition(e);
    std::optional<int> best;
    int bestDistance = 0;
    for (int i = 0; i < int(list.size()); ++i) {
        const std::optional<int> position = variantPosition(list[std::size_t(i)]);
        if (!position || !target) continue;
        const int distance = std::abs(*position - *target);
        if (!best || distance < bestDistance) {  // strictly nearer: the earlier entry wins a tie
            best = i;
            bestDistance = distance;
        }
    }
    return best.value_or(int(list.size()) / 2);
}

std::optional<LiquidGlass::Glass> LiquidGlass::wrapped(std::optional<Flavor> flavor, std::string_view getter) {
    Glass glass{.flavor = flavor, .storage = {}};
    if (!resolver_.callIndirectGetter(getter, std::as_writable_bytes(std::span(glass.storage.words))))
        return std::nullopt;
    return glass;
}

std::optional<LiquidGlass::Glass> LiquidGlass::glass(Flavor f) {
    if (!isPrivateGlassUsable() || privateFlavors().empty()) return std::nullopt;
    const int i = flavorIndex(f);
    if (i < 0 || i >= int(privateFlavors().size())) return std::nullopt;
    const Flavor c = privateFlavors()[std::size_t(i)];
    if (const auto it = glassCache_.find(c); it != glassCache_.end()) return it->second;
    const auto& table = variants();
    const auto entry = std::ranges::find(table, c, &Variant::flavor);
    if (entry == table.end()) return std::nullopt;
    std::optional<Glass> made = wrapped(c, entry->symbol);
    if (made) glassCache_.emplace(c, *made);
    return made;
}

std::optional<LiquidGlass::Material> LiquidGlass::legacyMaterial(Flavor f) {
    if (!isLegacyGlassUsable() || !privateFlavors().empty() || legacyFlavors().empty()) return std::nullopt;
    const int i = flavorIndex(f);
    if (i < 0 || i >= int(legacyFlavors().size())) return std::nullopt;
    const Flavor c = legacyFlavors()[std::size_t(i)];
    if (c == Flavor::experimental) {
        if (resolver_.resolves(kExperimentalGlass)) return Material{.flavor = c, .storage = {}};
        return std::nullopt;
    }
    const auto& table = legacyVariants();
    const auto entry = std::ranges::find(table, c, &Variant::flavor);
    if (entry == table.end() || !resolver_.resolves(entry->symbol)) return std::nullopt;
    Material material{.flavor = c, .storage = {}};
    if (!resolver_.callIndirectGetter(entry->symbol, std::as_writable_bytes(std::span(material.storage.words))))
        return std::nullopt;
    return material;
}

std::optional<LiquidGlass::Glass> LiquidGlass::focusBorderGlass() {
    if (focusBorder_) return focusBorder_;
    if (!isPrivateGlassUsable() || !fixed().focusBorderResolves) return std::nullopt;
    focusBorder_ = wrapped(std::nullopt, kFocusBorder);
    return focusBorder_;
}

}  // namespace varomint
