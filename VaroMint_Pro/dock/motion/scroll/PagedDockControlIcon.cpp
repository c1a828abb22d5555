#include "VaroMint_Pro/dock/motion/scroll/PagedDockControlIcon.h"

#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/settings/keys/CustomIconScales.h"

#include <algorithm>

namespace varomint {

namespace {

constexpr double kCompactAlong = 0.55;
constexpr double kGlyphSide = 0.54;
constexpr double kCompactGlyphAlong = 0.32;

std::optional<QImage> load(const PagedDockControlIcon::Inputs& inputs, const std::optional<QString>& path) {
    if (!path) return std::nullopt;
    return inputs.loadImage ? inputs.loadImage(*path) : CustomIconManager::loadImage(*path);
}

// `along` on the dock's axis and `across` on the other.
QSizeF alongAcross(DockPosition position, double along, double across) {
    return isHorizontal(position) ? QSizeF(along, across) : QSizeF(across, along);
}

}  // namespace

bool PagedDockControlIcon::anyStyledCustomIcon(const Inputs& inputs) {
    if (!inputs.profileButtonIconStyling) return false;
    return std::ranges::any_of(inputs.items, [&](const PagedDockControlItem& item) {
        return load(inputs, item.customIconPath).has_value();
    });
}

QSizeF PagedDockControlIcon::tileSize(const Inputs& inputs) {
    const double s = inputs.iconSize;
    if (!inputs.compact || anyStyledCustomIcon(inputs)) return {s, s};
    return alongAcross(inputs.dockPosition, kCompactAlong * s, s);
}

PagedDockControlIcon PagedDockControlIcon::choose(const Inputs& inputs) {
    const bool hasCurrent = inputs.currentIndex >= 0 && inputs.currentIndex < inputs.items.size();
    const PagedDockControlItem* item = hasCurrent ? &inputs.items[inputs.currentIndex] : nullptr;
    PagedDockControlIcon icon;
    if (item) {
        if (std::optional<QImage> image = load(inputs, item->customIconPath)) {
            icon.image = std::move(image);
            icon.imagePath = item->customIconPath;
            icon.scale = std::clamp(customIconScale(inputs.customIconScales, *item->customIconPath),
                                    kMinCustomIconScale, kMaxCustomIconScale);
            const QSizeF tile = tileSize(inputs);
            const double side = kImageSideFraction * std::min(tile.width(), tile.height());
            icon.frame = {side, side};
            if (inputs.profileButtonIconStyling) {
                icon.kind = Kind::applicationIcon;
                icon.frame = tile;
            } else {
                icon.kind = Kind::plainImage;
                icon.cornerRadius = kImageCornerFraction * side;
            }
            return icon;
        }
    }
    const double s = inputs.iconSize;
    icon.kind = Kind::symbol;
    icon.symbol = item ? item->icon : QStringLiteral("questionmark");
    icon.frame = inputs.compact && !anyStyledCustomIcon(inputs)
                     ? alongAcross(inputs.dockPosition, kCompactGlyphAlong * s, kGlyphSide * s)
                     : QSizeF(kGlyphSide * s, kGlyphSide * s);
    return icon;
}

}  // namespace varomint
