#pragma once

#include "VaroMint_Pro/filetray/footer/FooterZoneStripView.h"

namespace varomint {

// A footer zone row whose length is a number of slots (`visibleSlotCount` slots of
// `slotExtent`), scrolling when it holds more tiles than slots; without a positive slot count it
// takes the length offered and never scrolls. Tiles take one slot each. [main]
class FooterZoneClippedScrollableStrip : public FooterZoneStripView {
    Q_OBJECT

public:
    explicit FooterZoneClippedScrollableStrip(FooterZoneScrollConfiguration configuration, QWidget* parent = nullptr);

    int itemCount() const { return int(tiles().size()); }
    bool isOverflowing() const override;
    double contentLength() const override { return configuration().clippedContentLength(itemCount()); }

    static bool isOverflowing(const FooterZoneScrollConfiguration& configuration, int itemCount);

protected:
    double tileLength(const QWidget& tile) const override;
    std::optional<double> preferredLength() const override { return configuration().visibleExtent(); }
    void measure() override;
};

}  // namespace varomint
