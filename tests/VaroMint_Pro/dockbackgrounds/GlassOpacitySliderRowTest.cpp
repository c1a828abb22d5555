#include "GlassSystem.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/background/GlassOpacitySliderRow.h"
#include "support/KeptPicture.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

using namespace varomint;
using F = DockLiquidGlassFlavor;
using varomint::test::GlassSystem;

class GlassOpacitySliderRowTest : public testing::Test {
protected:
    GlassOpacitySliderRowTest() {
        system.offerPrivate({F::regular, F::dock, F::controlCenter, F::sidebar});
    }
    F stored() const { return Defaults::standard().get(SettingsKeys::dockLiquidGlassFlavor()); }
    void store(F f) {
        Defaults::standard().set(SettingsKeys::dockLiquidGlassFlavor(), f);
        sim.exec().runUntilIdle();
    }
    QStringList texts(const QWidget& row) const {
        QStringList out;
        for (const QLabel* l : row.findChildren<QLabel*>()) out << l->text();
        return out;
    }

    platform::test::SimScope sim;
    GlassSystem system;
    LiquidGlass glass{system.resolver};
};

TEST_F(GlassOpacitySliderRowTest, ShowsItsTextsAndTheFlavourDrawn) {
    GlassOpacitySliderRow row(glass.availableFlavors(), glass);
    row.resize(420, 120);
    row.show();
    EXPECT_TRUE(row.isVisible());
    const QStringList shown = texts(row);
    for (const char* text : {"Glass Opacity", "Adjusts how much of the screen shows through the Liquid Glass background",
                             "Clearer", "More Opaque", "Control Center"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(row.resetButton()->text(), QStringLiteral("Reset"));
    EXPECT_FALSE(row.resetButton()->isVisibleTo(&row)) << "the default is stored";
    EXPECT_EQ(row.slider()->minimum(), 0);
    EXPECT_EQ(row.slider()->maximum(), 3);
    EXPECT_EQ(row.slider()->value(), 2);

    store(F::inspector);  // drawn as regular
    EXPECT_EQ(row.displayedFlavor(), F::regular);
    EXPECT_EQ(row.flavorLabel()->text(), QStringLiteral("Regular"));
    EXPECT_EQ(row.slider()->value(), 0);
    EXPECT_TRUE(row.resetButton()->isVisibleTo(&row));
    varomint::test::keepPicture(row.grab().toImage(), QStringLiteral("glassOpacityRow"));
}

TEST_F(GlassOpacitySliderRowTest, TheSliderStoresOnlyAChangedFlavourOnOffer) {
    GlassOpacitySliderRow row(glass.availableFlavors(), glass);
    struct Step {
        double value;
        F expected;
        const char* what;
    };
    const Step steps[] = {
        {1.4, F::dock, "rounds down"},
        {2.5, F::sidebar, "a half rounds away from zero"},
        {3.6, F::sidebar, "beyond the list: ignored"},
        {-0.6, F::sidebar, "below the list: ignored"},
        {-0.4, F::regular, "rounds to the first"},
    };
    for (const Step& s : steps) {
        row.setSliderValue(s.value);
        sim.exec().runUntilIdle();
        EXPECT_EQ(stored(), s.expected) << s.what;
    }

    // A stored flavour not on offer is shown as its nearest; moving to that position stores it.
    store(F::widgets);
    ASSERT_EQ(row.displayedFlavor(), F::sidebar);
    EXPECT_EQ(row.sliderValue(), 3);
    row.setSliderValue(3);
    EXPECT_EQ(stored(), F::sidebar);

    // At the stored flavour's own position nothing is written.
    int writes = 0;
    auto watch = Defaults::standard().observe(SettingsKeys::dockLiquidGlassFlavor(), {},
                                              [&writes](const auto&) { ++writes; });
    row.setSliderValue(3);
    sim.exec().runUntilIdle();
    EXPECT_EQ(writes, 0);
    row.slider()->setValue(1);  // the user drags
    EXPECT_EQ(stored(), F::dock);
}

TEST_F(GlassOpacitySliderRowTest, ResetStoresTheDefaultAndHidesItself) {
    store(F::sidebar);
    GlassOpacitySliderRow row(glass.availableFlavors(), glass);
    ASSERT_TRUE(row.resetButton()->isVisibleTo(&row));
    row.resetButton()->click();
    sim.exec().runUntilIdle();
    EXPECT_EQ(stored(), F::controlCenter);
    EXPECT_FALSE(row.resetButton()->isVisibleTo(&row));
    EXPECT_EQ(row.slider()->value(), 2);
}

TEST_F(GlassOpacitySliderRowTest, FewerThanTwoFlavoursShowNothing) {
    for (const std::vector<F>& flavors : {std::vector<F>{}, std::vector<F>{F::dock}}) {
        QWidget page;
        auto* row = new GlassOpacitySliderRow(flavors, glass, &page);
        page.show();
        EXPECT_FALSE(row->isVisible());
        EXPECT_EQ(row->slider(), nullptr);
        row->setSliderValue(0);
        EXPECT_EQ(stored(), F::controlCenter);
    }
}

TEST_F(GlassOpacitySliderRowTest, OnALegacyOnlySystemTheLegacyFlavoursAreOffered) {
    GlassSystem legacy;
    legacy.offerLegacy({F::regular, F::dock});
    LiquidGlass legacyGlass(legacy.resolver);
    ASSERT_EQ(legacyGlass.availableFlavors(), (std::vector<F>{F::regular, F::dock}));
    store(F::monogram);  // maps to regular
    GlassOpacitySliderRow row(legacyGlass.availableFlavors(), legacyGlass);
    EXPECT_EQ(row.displayedFlavor(), F::regular);
    EXPECT_EQ(row.slider()->value(), 0);
}

}  // namespace
