#include "VaroMint_Pro/ui/ColorMixing.h"
#include "fixtures/QtWarnings.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace ui_test {
namespace {

TEST(ColorMixing, OpacityScalesTheColoursOwnAlphaWhileAlphaReplacesIt) {
    const varomint::test::QtWarnings warnings;
    const QColor half(10, 20, 30, 128);
    const struct {
        QColor result;
        int alpha;
    } cases[] = {
        {varomint::withOpacity(half, 0.5), 64},
        {varomint::withOpacity(half, 1), 128},
        {varomint::withOpacity(half, 0), 0},
        {varomint::withAlpha(half, 0.25), 64},
        {varomint::withAlpha(half, 1), 255},
        // Beyond opaque or below clear, as a scaled setting or an overshooting spring asks.
        {varomint::withOpacity(half, 3), 255},
        {varomint::withOpacity(half, -0.1), 0},
        {varomint::withAlpha(half, 1.00628), 255},
        {varomint::withAlpha(half, -0.5), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.alpha(), c.alpha);
        EXPECT_EQ(c.result.rgb(), half.rgb());  // the colour itself is kept
    }
    EXPECT_TRUE(warnings.messages().isEmpty()) << "an alpha out of range is not asked of Qt";
    EXPECT_DOUBLE_EQ(varomint::mix(0.12, 0.2, 0), 0.12);
    EXPECT_DOUBLE_EQ(varomint::mix(6, 12, 0.5), 9);
    EXPECT_DOUBLE_EQ(varomint::mix(6, 12, 1), 12);
}

}  // namespace
}  // namespace ui_test
