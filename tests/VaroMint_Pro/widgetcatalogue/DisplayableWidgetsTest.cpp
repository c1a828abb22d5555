#include "fixtures/widgets/FakeWidgetProvider.h"

#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/widgets/catalogue/DisplayableWidgets.h"

#include <gtest/gtest.h>

using namespace varomint;
using varomint::test::FakeWidgetProvider;

namespace {

using Orientations = QList<WidgetOrientation>;
constexpr WidgetOrientation kHorizontal = WidgetOrientation::horizontal;
constexpr WidgetOrientation kVertical = WidgetOrientation::vertical;

// Plug-ins: "p.recorded1" recorded at 1 (its bundle says 3), "p.bundle3" only its bundle's 3,
// "p.plain" nothing recorded (2), "p.zero" recorded 0, "p.five" recorded 5, "p.wide" only
// horizontal; "clock" is a plug-in bundle named after the built-in clock, recorded at 1 and
// horizontal only.
class DisplayableWidgets : public ::testing::Test {
protected:
    DisplayableWidgets() {
        Defaults::standard().set(SettingsKeys::marketplaceWidgetMaxSlotSpans(),
                                 QMap<QString, qint64>{{"p.recorded1", 1}, {"p.zero", 0}, {"p.five", 5}, {"clock", 1}});
        for (const char* id : {"p.recorded1", "p.bundle3", "p.plain", "p.zero", "p.five"}) FakeWidgetProvider::registered(id, {}, marketplace);
        FakeWidgetProvider::registered("p.wide", {.orientations = Orientations{kHorizontal}}, marketplace);
        FakeWidgetProvider::registered("clock", {.orientations = Orientations{kHorizontal}}, marketplace);
        marketplace.setBundleMaxSlotSpan("p.recorded1", 3);
        marketplace.setBundleMaxSlotSpan("p.bundle3", 3);
    }

    WidgetStackConfig stack(WidgetStackSlotSize size, QStringList types) {
        WidgetStackConfig config{"s", std::nullopt, size};
        int n = 0;
        for (const QString& type : types) config.widgetInstances.push_back({"I" + QString::number(++n), type});
        return config;
    }

    QStringList shownIds(WidgetStackSlotSize size, const QStringList& types, bool isVertical) {
        QStringList out;
        for (const WidgetInstance& i : displayableInstances(stack(size, types), isVertical, marketplace)) out.push_back(i.id);
        return out;
    }

    platform::test::SimScope sim;
    WidgetMarketplace marketplace{Defaults::standard()};
};

TEST_F(DisplayableWidgets, MaxSlotSpan) {
    const std::pair<const char*, qint64> cases[] = {
        {"weather", 3},      {"com.example.notLoaded", 3}, {"p.plain", 2}, {"p.bundle3", 3},
        {"p.recorded1", 1},  {"p.zero", 0},                {"p.five", 5},  {"clock", 3},
    };
    for (const auto& [type, span] : cases) EXPECT_EQ(maxSlotSpan(type, marketplace), span) << type;
}

TEST_F(DisplayableWidgets, RecordedSpansAreReadOnceBetweenWrites) {
    EXPECT_EQ(maxSlotSpan("p.plain", marketplace), 2);
    Defaults::standard().set(SettingsKeys::marketplaceWidgetMaxSlotSpans(), QMap<QString, qint64>{{"p.plain", 1}});
    EXPECT_EQ(maxSlotSpan("p.plain", marketplace), 2);
    marketplace.clearMaxSlotSpanCache();
    EXPECT_EQ(maxSlotSpan("p.plain", marketplace), 1);
}

TEST_F(DisplayableWidgets, BySlotSizeAndOrientation) {
    using S = WidgetStackSlotSize;
    const struct {
        const char* what;
        S size;
        QStringList types;
        bool isVertical;
        QStringList shown;
    } cases[] = {
        {"built-ins and unknown types fit every size", S::triple, {"clock", "weather", "com.example.notLoaded"}, false,
         {"I1", "I2", "I3"}},
        {"default span fits a double stack", S::double_, {"p.plain"}, false, {"I1"}},
        {"default span skipped in a triple stack", S::triple, {"p.plain", "battery"}, false, {"I2"}},
        {"recorded 1 wins over the bundle's 3", S::double_, {"p.recorded1", "p.bundle3"}, false, {"I2"}},
        {"recorded 1 shows in a single stack", S::single, {"p.recorded1"}, false, {"I1"}},
        {"recorded 0 shows nowhere", S::single, {"p.zero"}, false, {}},
        {"recorded 5 fits a triple stack", S::triple, {"p.five"}, true, {"I1"}},
        {"horizontal-only plug-in on a side dock", S::single, {"p.wide", "weather"}, true, {"I2"}},
        {"horizontal-only plug-in on a bottom dock", S::single, {"p.wide", "weather"}, false, {"I1", "I2"}},
        {"a built-in id is never tested as a plug-in", S::triple, {"clock"}, true, {"I1"}},
        {"same type twice, in stored order", S::single, {"battery", "p.plain", "battery"}, false, {"I1", "I2", "I3"}},
        {"empty stack", S::double_, {}, false, {}},
        {"everything skipped", S::triple, {"p.plain", "p.recorded1"}, false, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(shownIds(c.size, c.types, c.isVertical), c.shown) << c.what;
}

TEST_F(DisplayableWidgets, FollowTheRegistry) {
    const QStringList types{"p.wide", "weather"};
    EXPECT_EQ(shownIds(WidgetStackSlotSize::single, types, true), QStringList{"I2"});
    // Once unloaded, the type is no plug-in: no orientation test, span 3.
    marketplace.unregisterWidget("p.wide");
    EXPECT_EQ(shownIds(WidgetStackSlotSize::single, types, true), (QStringList{"I1", "I2"}));
}

}  // namespace
