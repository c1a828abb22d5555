#include "VaroMint_Pro/filetray/footer/FooterZoneClippedScrollableStrip.h"

#include <cmath>

namespace varomint {

FooterZoneClippedScrollableStrip::FooterZoneClippedScrollableStrip(FooterZoneScrollConfiguration configuration,
                                                                   QWidget* parent)
    : FooterZoneStripView(std::move(configuration), parent) {
    relayout();
}

bool FooterZoneClippedScrollableStrip::isOverflowing(const FooterZoneScrollConfiguration& configuration,
                                                     int itemCount) {
    const std::optional<double> visible = configuration.visibleExtent();
    if (!visible) return false;
    return footerZoneOverflows(configuration.clippedContentLength(itemCount), *visible);
}

bool FooterZoneClippedScrollableStrip::isOverflowing() const { return isOverflowing(configuration(), itemCount()); }

double FooterZoneClippedScrollableStrip::tileLength(const QWidget&) const { return configuration().slotExtent(); }

void FooterZoneClippedScrollableStrip::measure() {
    const bool vertical = configuration().isVertical();
    const std::optional<double> visible = configuration().visibleExtent();
    const int maximum = visible ? int(std::ceil(*visible)) : QWIDGETSIZE_MAX;
    // As long as its slots when it has a count, else all the length offered.
    const QSizePolicy::Policy along = visible ? QSizePolicy::Preferred : QSizePolicy::Expanding;
    if (vertical) {
        setMaximumHeight(maximum);
        setSizePolicy(QSizePolicy::Preferred, along);
    } else {
        setMaximumWidth(maximum);
        setSizePolicy(along, QSizePolicy::Preferred);
    }
}

}  // namespace varomint
