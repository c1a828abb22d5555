#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/settingsvalues/ProfileButtonMode.h"

#include <QString>

#include <functional>
#include <optional>

namespace varomint {

// The sizes of the footer zone's paged content: the page indicator's share of the zone's
// length and what is left for the file tray page. Plain values.
struct FooterZonePagedMetrics {
    // Share of the icon size a compact indicator takes.
    static constexpr double kCompactFactor = 0.55;
    // Room the page dots add beside the indicator.
    static constexpr double kDotsAllowance = 4;
    // The section label and its gap that the indicator's slot lines up with on horizontal docks.
    static constexpr double kLabelSpacer = 22;
    static constexpr double kLabelGap = 3;
    // Offered lengths that move by this much or less are ignored.
    static constexpr double kMeasureTolerance = 0.5;

    int pageCount = 1;
    double iconSize = 48;
    double spacing = 0;
    bool showShelfPageIndicator = true;
    bool compactProfileButton = true;
    ProfileButtonMode profileButtonMode = ProfileButtonMode::panel;

    bool showsIndicatorSlot() const { return pageCount >= 2; }
    bool showsPageDots() const;
    // The indicator's own width along the dock, without the gap to the page.
    double indicatorSlotLength() const;
    // The indicator's share of the main axis, gap included; 0 without an indicator.
    double indicatorExtent() const;
    // What the file tray page gets of `measuredLength`.
    double referenceLength(double measuredLength) const;

    // The next measured length when `offered` arrives: none when it is not a change.
    static std::optional<double> acceptMeasurement(double measured, double offered);
    // The stored symbol name when the system knows it, else the default.
    static QString resolvedSymbol(const QString& stored, const QString& fallback,
                                  const std::function<bool(const QString&)>& symbolExists);
};

}  // namespace varomint
