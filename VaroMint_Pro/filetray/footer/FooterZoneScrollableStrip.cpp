#include "VaroMint_Pro/filetray/footer/FooterZoneScrollableStrip.h"

#include <algorithm>

namespace varomint {

FooterZoneScrollableStrip::FooterZoneScrollableStrip(FooterZoneScrollConfiguration configuration, QWidget* parent)
    : FooterZoneStripView(std::move(configuration), parent) {
    relayout();
}

bool FooterZoneScrollableStrip::isOverflowing(double contentLength, double viewportLength) {
    return footerZoneOverflows(contentLength, viewportLength);
}

double FooterZoneScrollableStrip::leadingSlack(double fraction, double contentLength, double viewportLength) {
    if (fraction <= 0 || isOverflowing(contentLength, viewportLength)) return 0;
    return fraction * std::max(0.0, viewportLength - contentLength);
}

bool FooterZoneScrollableStrip::isOverflowing() const {
    const bool vertical = configuration().isVertical();
    return isOverflowing(vertical ? contentSize_.height() : contentSize_.width(),
                         vertical ? viewportSize_.height() : viewportSize_.width());
}

double FooterZoneScrollableStrip::leadingSlack() const {
    const bool vertical = configuration().isVertical();
    return leadingSlack(configuration().leadingSlackFraction, vertical ? contentSize_.height() : contentSize_.width(),
                        vertical ? viewportSize_.height() : viewportSize_.width());
}

double FooterZoneScrollableStrip::contentLength() const {
    return configuration().isVertical() ? contentSize_.height() : contentSize_.width();
}

void FooterZoneScrollableStrip::measure() {
    const bool vertical = configuration().isVertical();
    // All the length offered along the dock.
    const QSizePolicy policy(vertical ? QSizePolicy::Preferred : QSizePolicy::Expanding,
                             vertical ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    if (sizePolicy() != policy) setSizePolicy(policy);
    const double main = measuredRowLength();
    const double cross = configuration().iconSize + 2 * configuration().contentPadding;
    const QSizeF content = vertical ? QSizeF(cross, main) : QSizeF(main, cross);
    if (content != contentSize_) contentSize_ = content;
    const QSizeF viewport(size());
    if (viewport != viewportSize_) viewportSize_ = viewport;
}

}  // namespace varomint
