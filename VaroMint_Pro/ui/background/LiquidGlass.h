#pragma once

#include "VaroMint_Pro/settingsvalues/DockLiquidGlassFlavor.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class SymbolResolver;
}

namespace varomint {

// Raw room for a private glass value whose layout we do not know; only its address is passed on.
struct PrivateGlassStorage {
    alignas(8) std::array<std::uint64_t, 16> words{};
    bool operator==(const PrivateGlassStorage&) const = default;
};
// The same for a legacy glass variant.
struct LegacyGlassVariantStorage {
    alignas(8) std::array<std::uint64_t, 18> words{};
    bool operator==(const LegacyGlassVariantStorage&) const = default;
};

// The system's private glass, found at run time by mangled name and never linked: which flavours
// this system offers, the one nearest the user's choice, and the glass values themselves. When
// nothing resolves every answer is empty and callers draw the frosted materials. The flags and
// flavour lists are computed on first use and then fixed; glass values are cached per flavour,
// failures never. Main thread.
class LiquidGlass {
public:
    // One static getter of the private glass type (or of the legacy glass variant).
    struct Variant {
        DockLiquidGlassFlavor flavor;
        std::string_view symbol;
    };
    // A system glass wrapped in the public glass type; the focus border has no flavour.
    struct Glass {
        std::optional<DockLiquidGlassFlavor> flavor;
        PrivateGlassStorage storage;
        bool operator==(const Glass&) const = default;
    };
    // A glass material of the older kind.
    struct Material {
        DockLiquidGlassFlavor flavor;
        LegacyGlassVariantStorage storage;
        bool operator==(const Material&) const = default;
    };

    // Clearest to most opaque: the order of the slider and of nearness.
    static const std::array<Variant, 17>& variants();
    static const std::array<Variant, 9>& legacyVariants();

    // `resolver` must outlive this.
    explicit LiquidGlass(const platform::SymbolResolver& resolver);

    bool isPrivateGlassUsable();
    bool isLegacyGlassUsable();
    const std::vector<DockLiquidGlassFlavor>& privateFlavors();
    const std::vector<DockLiquidGlassFlavor>& legacyFlavors();
    // The private flavours when there are any, else the legacy ones; in slider order.
    const std::vector<DockLiquidGlassFlavor>& availableFlavors();

    DockLiquidGlassFlavor effectiveFlavor(DockLiquidGlassFlavor flavor);
    // Where `flavor` is drawn from in `availableFlavors`: itself, else the nearest on offer.
    int flavorIndex(DockLiquidGlassFlavor flavor);

    std::optional<Glass> glass(DockLiquidGlassFlavor flavor);
    // Only where no private flavour exists at all; never cached.
    std::optional<Material> legacyMaterial(DockLiquidGlassFlavor flavor);
    std::optional<Glass> focusBorderGlass();

private:
    struct Fixed {
        bool privateUsable = false;
        bool legacyUsable = false;
        bool focusBorderResolves = false;
        std::vector<DockLiquidGlassFlavor> privateFlavors;
        std::vector<DockLiquidGlassFlavor> legacyFlavors;
    };
    const Fixed& fixed();
    std::optional<Glass> wrapped(std::optional<DockLiquidGlassFlavor> flavor, std::string_view getter);

    const platform::SymbolResolver& resolver_;
    std::optional<Fixed> fixed_;
    std::map<DockLiquidGlassFlavor, Glass> glassCache_;
    std::optional<Glass> focusBorder_;
};

}  // namespace varomint
