#include "VaroMint_Pro/filetray/footer/FooterZonePagedMetrics.h"

#include <gtest/gtest.h>

#include <limits>

namespace varomint {
namespace {

TEST(FooterZonePagedMetricsTest, TheIndicatorTakesItsSlotAndTheGapOnlyWithTwoPages) {
    struct Case {
        const char* name;
        FooterZonePagedMetrics metrics;
        double extent;
        double reference;  // of a measured length of 500
    };
    const FooterZonePagedMetrics two{.pageCount = 2, .iconSize = 48, .spacing = 8};
    FooterZonePagedMetrics inlineDots = two;
    inlineDots.profileButtonMode = ProfileButtonMode::inline_;
    FooterZonePagedMetrics inlineNoDots = inlineDots;
    inlineNoDots.showShelfPageIndicator = false;
    FooterZonePagedMetrics wide = two;
    wide.compactProfileButton = false;
    FooterZonePagedMetrics one = two;
    one.pageCount = 1;
    const Case cases[] = {
        {"compact, panel mode: no dots", two, 26.4 + 8, 500 - 34.4},
        {"compact, inline with dots", inlineDots, 30.4 + 8, 500 - 38.4},
        {"inline without the indicator setting", inlineNoDots, 34.4, 500 - 34.4},
        {"full-size tile", wide, 48 + 8, 500 - 56},
        {"one page: no indicator", one, 0, 500},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.metrics.indicatorExtent(), c.extent, 1e-9) << c.name;
        EXPECT_NEAR(c.metrics.referenceLength(500), c.reference, 1e-9) << c.name;
    }
    EXPECT_FALSE(two.showsPageDots());
    EXPECT_TRUE(inlineDots.showsPageDots());
    EXPECT_EQ(two.referenceLength(20), 0) << "a length shorter than the indicator leaves nothing";
}

TEST(FooterZonePagedMetricsTest, OfferedLengthsMovingByHalfAPointOrLessAreDropped) {
    struct Case {
        double measured;
        double offered;
        std::optional<double> next;
    };
    for (const Case& c : {Case{100, 100.4, std::nullopt}, Case{100, 100.5, std::nullopt}, Case{100, 100.6, 100.6},
                          Case{100, 99.4, 99.4}, Case{0, 300, 300},
                          Case{100, std::numeric_limits<double>::quiet_NaN(), std::nullopt}})
        EXPECT_EQ(FooterZonePagedMetrics::acceptMeasurement(c.measured, c.offered), c.next) << c.offered;
}

TEST(FooterZonePagedMetricsTest, AStoredSymbolIsUsedOnlyWhenTheSystemKnowsIt) {
    const auto known = [](const QString& name) { return name == QStringLiteral("folder"); };
    const QString fallback = QStringLiteral("tray.and.arrow.down");
    EXPECT_EQ(FooterZonePagedMetrics::resolvedSymbol(QStringLiteral("folder"), fallback, known), QStringLiteral("folder"));
    EXPECT_EQ(FooterZonePagedMetrics::resolvedSymbol(QStringLiteral("no.such.symbol"), fallback, known), fallback);
    EXPECT_EQ(FooterZonePagedMetrics::resolvedSymbol(QString(), fallback, known), fallback);
}

}  // namespace
}  // namespace varomint
