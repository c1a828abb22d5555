#include "Platform/core/Value.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dockmodel/DockScreenMode.h"
#include "VaroMint_Pro/settingsvalues/RunningAppSortOrder.h"
#include "VaroMint_Pro/settings/StoredForm.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Value;
using varomint::DockPosition;
using varomint::DockScreenMode;
using varomint::RunningAppSortOrder;
using varomint::StoredForm;

namespace {

template <typename E>
std::vector<QString> rawValues() {
    std::vector<QString> out;
    for (const auto& c : varomint::allCases<E>()) out.emplace_back(c.raw);
    return out;
}

TEST(DockPosition, CasesRawValuesAndJsonStoredForm) {
    EXPECT_EQ(rawValues<DockPosition>(), (std::vector<QString>{"bottom", "top", "left", "right"}));
    EXPECT_EQ(varomint::fromRaw<DockPosition>(u"top"), DockPosition::top);
    EXPECT_EQ(varomint::fromRaw<DockPosition>(u"Top"), std::nullopt);
    EXPECT_EQ(varomint::fromRaw<DockPosition>(u"center"), std::nullopt);

    EXPECT_EQ(StoredForm<DockPosition>::encode(DockPosition::bottom), Value("\"bottom\""));
    EXPECT_EQ(StoredForm<DockPosition>::decode(Value("\"left\"")), DockPosition::left);
    // The bare word, as the command-line defaults tool writes it, is no JSON text.
    EXPECT_EQ(StoredForm<DockPosition>::decode(Value("left")), std::nullopt);
}

TEST(DockPosition, OrientationAndTheEdgeAStoredPositionIsShownAt) {
    EXPECT_TRUE(varomint::isVertical(DockPosition::left));
    EXPECT_TRUE(varomint::isVertical(DockPosition::right));
    EXPECT_FALSE(varomint::isVertical(DockPosition::bottom));
    EXPECT_FALSE(varomint::isVertical(DockPosition::top));
    EXPECT_TRUE(varomint::isHorizontal(DockPosition::bottom));
    EXPECT_TRUE(varomint::isHorizontal(DockPosition::top));
    EXPECT_FALSE(varomint::isHorizontal(DockPosition::left));

    EXPECT_EQ(varomint::shownDockPosition(DockPosition::top), DockPosition::bottom);
    for (DockPosition kept : {DockPosition::bottom, DockPosition::left, DockPosition::right})
        EXPECT_EQ(varomint::shownDockPosition(kept), kept);
}

TEST(DockPosition, EdgeRectIsABandAcrossTheNamedSide) {
    const QRectF rect(0, 0, 100, 50);
    const struct {
        DockPosition position;
        double thickness;
        QRectF band;
    } rows[] = {
        {DockPosition::bottom, 4, {0, -4, 100, 8}},
        {DockPosition::top, 4, {0, 46, 100, 8}},
        {DockPosition::left, 4, {-4, 0, 8, 50}},
        {DockPosition::right, 4, {96, 0, 8, 50}},
        {DockPosition::bottom, 0, {0, 0, 100, 0}},
        {DockPosition::top, 0, {0, 50, 100, 0}},
        {DockPosition::right, 0, {100, 0, 0, 50}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(varomint::toRaw(row.position).data());
        const QRectF band = varomint::edgeRect(row.position, rect, row.thickness);
        EXPECT_EQ(band.x(), row.band.x());
        EXPECT_EQ(band.y(), row.band.y());
        EXPECT_EQ(band.width(), row.band.width());
        EXPECT_EQ(band.height(), row.band.height());
    }
    // Off the origin, the band follows the rectangle's own sides.
    EXPECT_EQ(varomint::edgeRect(DockPosition::right, QRectF(10, 20, 30, 40), 2), QRectF(38, 20, 4, 40));
}

TEST(DockScreenMode, CasesRawValuesAndJsonStoredForm) {
    EXPECT_EQ(rawValues<DockScreenMode>(), (std::vector<QString>{"mainScreen", "allScreens"}));
    EXPECT_EQ(StoredForm<DockScreenMode>::encode(DockScreenMode::allScreens), Value("\"allScreens\""));
    EXPECT_EQ(StoredForm<DockScreenMode>::decode(Value("\"mainScreen\"")), DockScreenMode::mainScreen);
    EXPECT_EQ(StoredForm<DockScreenMode>::decode(Value("\"MainScreen\"")), std::nullopt);
}

TEST(RunningAppSortOrder, CasesRawValuesAndJsonStoredForm) {
    EXPECT_EQ(rawValues<RunningAppSortOrder>(), (std::vector<QString>{"processStartTime", "alphabetical"}));
    EXPECT_EQ(StoredForm<RunningAppSortOrder>::encode(RunningAppSortOrder::processStartTime), Value("\"processStartTime\""));
    EXPECT_EQ(StoredForm<RunningAppSortOrder>::decode(Value("\"alphabetical\"")), RunningAppSortOrder::alphabetical);
    EXPECT_EQ(StoredForm<RunningAppSortOrder>::decode(Value("alphabetical")), std::nullopt);
}

TEST(DockEnumerations, NamesAreLocalizedUnderTheirOwnComments) {
    platform::test::SimScope sim;
    const struct {
        QString shown;
        const char* english;
    } rows[] = {
        {varomint::displayName(DockPosition::bottom), "Bottom"},
        {varomint::displayName(DockPosition::top), "Top"},
        {varomint::displayName(DockPosition::left), "Left"},
        {varomint::displayName(DockPosition::right), "Right"},
        {varomint::displayName(DockScreenMode::mainScreen), "Main Screen Only"},
        {varomint::displayName(DockScreenMode::allScreens), "All Screens"},
        {varomint::displayName(RunningAppSortOrder::processStartTime), "Process Start Time"},
        {varomint::displayName(RunningAppSortOrder::alphabetical), "A to Z"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.shown, row.english);

    sim.localizer().setTranslation("Left", "Links", "Dock position");
    sim.localizer().setTranslation("All Screens", "Alle Bildschirme", "Dock screen mode option");
    sim.localizer().setTranslation("A to Z", "A bis Z", "Running apps sort order");
    EXPECT_EQ(varomint::displayName(DockPosition::left), "Links");
    EXPECT_EQ(varomint::displayName(DockScreenMode::allScreens), "Alle Bildschirme");
    EXPECT_EQ(varomint::displayName(RunningAppSortOrder::alphabetical), "A bis Z");
}

}  // namespace
