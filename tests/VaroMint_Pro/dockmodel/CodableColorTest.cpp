#include "DockModelTestSupport.h"

#include "VaroMint_Pro/settings/StoredForm.h"

#include <QColor>

#include <functional>
#include <limits>

using dockmodel_test::json;
using platform::Value;
using varomint::CodableColor;

static_assert(varomint::SettingsRecord<CodableColor>);

namespace {

TEST(CodableColorJson, ThreeComponentsAlwaysWrittenAndAllMandatory) {
    const CodableColor slate{0.12, 0.12, 0.13};
    EXPECT_EQ(varomint::StoredForm<CodableColor>::encode(slate), Value(R"({"blue":0.13,"green":0.12,"red":0.12})"));
    EXPECT_EQ(varomint::StoredForm<CodableColor>::encode(CodableColor{0, 1, 0}), Value(R"({"blue":0,"green":1,"red":0})"));

    EXPECT_EQ(CodableColor::fromJson(json(R"({"red":0.12,"green":0.12,"blue":0.13,"alpha":0.5})")), slate);
    EXPECT_EQ(CodableColor::fromJson(json(R"({"red":1,"green":0,"blue":2})")), (CodableColor{1, 0, 2}));
    EXPECT_EQ(CodableColor::fromJson(json(R"({"red":-0.5,"green":1.5,"blue":0})")), (CodableColor{-0.5, 1.5, 0}));

    for (const char* fixture : {R"({"green":0,"blue":0})", R"({"red":0,"blue":0})", R"({"red":0,"green":0})",
                                R"({"red":null,"green":0,"blue":0})", R"({"red":"0","green":0,"blue":0})",
                                R"({"red":true,"green":0,"blue":0})", R"([0,0,0])", R"({"r":0,"g":0,"b":0})"}) {
        SCOPED_TRACE(fixture);
        EXPECT_FALSE(CodableColor::fromJson(json(fixture)).has_value());
    }
}

TEST(CodableColor, NumericEqualityAndHashing) {
    const std::hash<CodableColor> hash;
    const CodableColor zero{0, 0, 0};
    const CodableColor negativeZero{-0.0, -0.0, -0.0};
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(hash(zero), hash(negativeZero));
    EXPECT_NE(zero, (CodableColor{0, 0, 0.001}));
    const CodableColor undefined{std::numeric_limits<double>::quiet_NaN(), 0, 0};
    EXPECT_FALSE(undefined == undefined);
}

TEST(CodableColor, PlatformColoursDropAlphaAndDrawOpaque) {
    const CodableColor fromTranslucent = CodableColor::fromColor(QColor::fromRgbF(1.0f, 0.5f, 0.0f, 0.25f));
    EXPECT_NEAR(fromTranslucent.red, 1.0, 1e-4);
    EXPECT_NEAR(fromTranslucent.green, 0.5, 1e-4);
    EXPECT_NEAR(fromTranslucent.blue, 0.0, 1e-4);

    // A colour given in another model is converted to sRGB.
    const CodableColor fromHsv = CodableColor::fromColor(QColor::fromHsvF(1.0f / 3.0f, 1.0f, 1.0f));
    EXPECT_NEAR(fromHsv.red, 0.0, 1e-4);
    EXPECT_NEAR(fromHsv.green, 1.0, 1e-4);
    EXPECT_NEAR(fromHsv.blue, 0.0, 1e-4);

    const QColor drawn = CodableColor{0.2, 0.4, 0.6}.color();
    EXPECT_EQ(drawn.alphaF(), 1.0f);
    EXPECT_NEAR(drawn.redF(), 0.2, 1e-4);
    EXPECT_NEAR(drawn.greenF(), 0.4, 1e-4);
    EXPECT_NEAR(drawn.blueF(), 0.6, 1e-4);
}

}  // namespace
