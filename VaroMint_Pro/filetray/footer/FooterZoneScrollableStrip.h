#pragma once

#include "VaroMint_Pro/filetray/footer/FooterZoneStripView.h"

#include <QSizeF>

namespace varomint {

// A footer zone row that measures its viewport and its content, scrolls when the content is
// longer, and shifts content that fits by `leadingSlackFraction` of the spare length. It takes
// all the main-axis length offered. [main]
class FooterZoneScrollableStrip : public FooterZoneStripView {
    Q_OBJECT

public:
    explicit FooterZoneScrollableStrip(FooterZoneScrollConfiguration configuration, QWidget* parent = nullptr);

    // The two measurements, each stored only when it changes.
    QSizeF viewportSize() const { return viewportSize_; }
    QSizeF contentSize() const { return contentSize_; }

    bool isOverflowing() const override;
    double leadingSlack() const;
    double contentLength() const override;

    // The rules on measured main-axis lengths.
    static bool isOverflowing(double contentLength, double viewportLength);
    static double leadingSlack(double fraction, double contentLength, double viewportLength);

protected:
    double leadingShift() const override { return leadingSlack(); }
    void measure() override;

private:
    QSizeF viewportSize_;
    QSizeF contentSize_;
};

}  // namespace varomint
