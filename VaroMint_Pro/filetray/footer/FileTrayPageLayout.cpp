#include "VaroMint_Pro/filetray/footer/FileTrayPageLayout.h"

#include "VaroMint_Pro/filetray/ShelfRules.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

bool isFixed(const FileTrayPinnedFolder& folder) { return folder.maxZoneSlots && *folder.maxZoneSlots > 0; }

}  // namespace

bool FileTrayPageLayout::isVertical() const {
    return dockPosition == DockPosition::left || dockPosition == DockPosition::right;
}

QList<FileTrayPinnedFolder> FileTrayPageLayout::shownFolders() const { return shownPinnedFolders(pinnedFolders); }

double FileTrayPageLayout::fixedSectionExtent(const FileTrayPinnedFolder& folder, double fallback) const {
    if (!isFixed(folder)) return fallback;
    const double k = double(std::min<qint64>(*folder.maxZoneSlots, maximumSectionSlotCount));
    const double extent = k * iconSize + (k - 1) * sectionSlotSpacing + sectionInnerPadding;
    return isVertical() ? extent + verticalTitleExtent : extent;
}

double FileTrayPageLayout::fixedSectionsExtent() const {
    double sum = 0;
    for (const FileTrayPinnedFolder& folder : shownFolders())
        if (isFixed(folder)) sum += fixedSectionExtent(folder, 0);
    return sum;
}

FileTrayPageSectionExtents FileTrayPageLayout::sectionExtents() const {
    const QList<FileTrayPinnedFolder> folders = shownFolders();
    const auto flexibleFolders = std::count_if(folders.begin(), folders.end(), [](const auto& f) { return !isFixed(f); });
    const double flexCount = 1 + double(flexibleFolders);
    const int airDrop = showAirDropZone ? 1 : 0;
    const double n = preferredAirDropSlotCount;
    const double a =
        std::max(minimumAirDropExtent, n * iconSize + std::max(n - 1, 0.0) * sectionSlotSpacing + sectionInnerPadding);
    const double m = iconSize + sectionInnerPadding;
    // A length not measured yet, or not a number at all, gives every section its minimum.
    if (!(referenceLength > 0) || !std::isfinite(referenceLength)) return {m, a};
    const double gapTotal = std::max(0.0, double(airDrop + folders.size()) * spacing);
    const double available = referenceLength - gapTotal - fixedSectionsExtent();
    if (!showAirDropZone) return {std::max(1.0, available / flexCount), 0};
    if (available >= m * flexCount + a) return {std::max(1.0, (available - a) / flexCount), a};
    const double shared = std::max(1.0, available / (flexCount + 1));
    return {shared, shared};
}

FileTraySectionSlots FileTrayPageLayout::slotCount(double extent) const {
    const double s = iconSize;
    const double g = sectionSlotSpacing;
    const double p = sectionInnerPadding;
    const double c = isVertical() ? extent - verticalTitleExtent : extent;
    const double q = std::trunc((c - p + g) / (g + s));
    // Clamped as a floating-point number: a NaN or infinite quotient has no integer value.
    const int count = std::isnan(q) ? 1 : int(std::clamp(q, 1.0, double(maximumSectionSlotCount)));
    const double stretched = (c - p - std::max(count - 1, 0) * g) / count;
    return {count, std::isnan(stretched) ? s : std::max(s, stretched)};
}

FileTrayPagePlan FileTrayPageLayout::plan() const {
    const FileTrayPageSectionExtents extents = sectionExtents();
    FileTrayPagePlan plan{.trayExtent = extents.flexible, .traySlots = slotCount(extents.flexible)};
    if (showAirDropZone) plan.airDropExtent = extents.airDrop;
    for (const FileTrayPinnedFolder& folder : shownFolders()) {
        const double extent = fixedSectionExtent(folder, extents.flexible);
        plan.folders.append({folder, extent, slotCount(extent)});
    }
    return plan;
}

}  // namespace varomint
