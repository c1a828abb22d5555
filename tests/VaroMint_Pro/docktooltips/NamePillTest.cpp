// The name pill: its width from the measured text and the limit, the placeholder before a
// measurement, the media lines, and the focus treatment.

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/ui/NamePill.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "support/WindowPicture.h"
#include "support/PaintCounter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <chrono>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;

using varomint::test::PaintCounter;

namespace {

TEST(NamePillWidth, TheMeasuredWidthIsRoundedUpAndLoweredToTheLimit) {
    struct Case {
        double measured;
        std::optional<double> limit;
        std::optional<double> width;
        bool overflow;
    };
    const Case cases[] = {
        {301.2, 286, 286, true},
        {120.3, std::nullopt, 121, false},
        {285.4, 286, 286, false},
        {0, 286, std::nullopt, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamePill::measuredWidthFor({c.measured, 16}, c.limit), c.width) << c.measured;
        EXPECT_EQ(NamePill::overflowsFor({c.measured, 16}, c.limit), c.overflow) << c.measured;
    }
}

TEST(NamePillWidth, TheLineHeightFollowsTheTextSizeUpToEighteenPoints) {
    struct Case {
        double textSize;
        double line;
    };
    for (const Case c : {Case{8, 14}, Case{9, 14}, Case{10, 14}, Case{11, 14}, Case{13, 16}, Case{24, 21}})
        EXPECT_EQ(NamePill::lineHeight(c.textSize), c.line) << c.textSize;
}

class NamePillTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
};

TEST_F(NamePillTest, ANameWiderThanItsLimitWrapsIntoAtMostThreeLines) {
    NamePill pill(QStringLiteral("Some Rather Long Application Name That Goes On And On Beyond Any Sensible Width "
                                 "For A Dock Tooltip Pill"),
                  13, DockBackgroundConfiguration{});
    EXPECT_EQ(pill.shownLines().size(), 1);
    const double natural = *pill.measuredWidth();
    pill.setMaxContentWidth(120);
    sim.exec().advance(1s);  // the width springs
    ASSERT_TRUE(pill.overflows());
    EXPECT_EQ(pill.measuredWidth(), 120);
    EXPECT_EQ(pill.width(), 120 + 2 * NamePill::kHorizontalPadding);
    const QStringList lines = pill.shownLines();
    EXPECT_EQ(lines.size(), NamePill::kMaxNameLines);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << "truncated at the tail";
    EXPECT_EQ(pill.height(), 3 * NamePill::lineHeight(13) + 2 * NamePill::kVerticalPadding);
    pill.setMaxContentWidth(std::nullopt);
    sim.exec().advance(1s);
    EXPECT_EQ(pill.measuredWidth(), natural);
    EXPECT_EQ(pill.height(), NamePill::lineHeight(13) + 2 * NamePill::kVerticalPadding);
}

TEST_F(NamePillTest, AnEmptyNameOrEmptyMediaNeverShows) {
    NamePill pill(QString(), 13, DockBackgroundConfiguration{});
    EXPECT_FALSE(pill.measuredWidth());
    EXPECT_EQ(pill.effectiveOpacity(), 0);
    EXPECT_EQ(pill.size(), QSize(1 + 20, 16 + 12)) << "the placeholder";
    pill.setName(QStringLiteral("Mail"));
    EXPECT_EQ(pill.effectiveOpacity(), 1);
    pill.setMediaInfo(MediaTooltipInfo{});
    EXPECT_EQ(pill.effectiveOpacity(), 0);
    NamePill large(QString(), 24, DockBackgroundConfiguration{});
    EXPECT_EQ(large.height(), 21 + 12);
}

TEST_F(NamePillTest, AMediaPillStacksTitleArtistAndADetailOfThosePresent) {
    NamePill pill(QStringLiteral("Music"), 13, DockBackgroundConfiguration{});
    pill.setMediaInfo(MediaTooltipInfo{.duration = QStringLiteral("3:12")});
    EXPECT_EQ(pill.shownLines(), QStringList{QStringLiteral("3:12")});
    EXPECT_EQ(pill.height(), NamePill::lineHeight(12) + 2 * NamePill::kVerticalPadding) << "at text size - 1";

    pill.setMediaInfo(MediaTooltipInfo{.title = QStringLiteral("Song"), .artist = QStringLiteral("Band"),
                                       .duration = QStringLiteral("3:12"), .appName = QStringLiteral("Music")});
    EXPECT_EQ(pill.shownLines(), (QStringList{QStringLiteral("Song"), QStringLiteral("Band"),
                                              QStringLiteral("3:12 \u00B7 Music")}));
    EXPECT_EQ(pill.height(), 2 * NamePill::lineHeight(13) + NamePill::lineHeight(12) + 2 * NamePill::kMediaLineSpacing +
                                 2 * NamePill::kVerticalPadding);
    EXPECT_EQ(NamePill::mediaDetail(MediaTooltipInfo{.appName = QStringLiteral("Music")}), QStringLiteral("Music"));
    EXPECT_FALSE(NamePill::mediaDetail(MediaTooltipInfo{.title = QStringLiteral("Song")}));
}

TEST_F(NamePillTest, FocusFadesTheAccentInOverFifteenHundredthsOfASecond) {
    NamePill pill(QStringLiteral("Safari"), 13, DockBackgroundConfiguration{});
    const int regular = pill.width();
    pill.setFocused(true);
    EXPECT_EQ(pill.focusProgress(), 0);
    EXPECT_GT(pill.sizeHint().width(), regular) << "semibold is wider";
    sim.exec().advance(75ms);
    EXPECT_GT(pill.focusProgress(), 0.2);
    EXPECT_LT(pill.focusProgress(), 0.8);
    sim.exec().advance(100ms);
    EXPECT_EQ(pill.focusProgress(), 1);
}

TEST_F(NamePillTest, TheAccentIsTheCustomColourWhenSet) {
    Defaults::standard().set(SettingsKeys::customAccentColor(), std::optional<CodableColor>(CodableColor{.red = 1, .green = 0.5, .blue = 0}));
    EXPECT_EQ(resolvedAccentColor(), QColor::fromRgbF(1, 0.5f, 0)) ;
    Defaults::standard().set(SettingsKeys::customAccentColor(), std::optional<CodableColor>());
    EXPECT_EQ(resolvedAccentColor(), QApplication::palette().color(QPalette::Highlight));
}

}  // namespace

namespace {

TEST_F(NamePillTest, OnceMeasuredANewWidthSpringsWhileTheFirstAppliesAtOnce) {
    NamePill pill(QString(), 13, DockBackgroundConfiguration{});
    pill.setName(QStringLiteral("Mail"));
    const int first = pill.width();
    EXPECT_GT(first, 21) << "the first measurement applies at once";
    int reports = 0;
    QObject::connect(&pill, &NamePill::sizeReported, [&] { ++reports; });
    pill.setName(QStringLiteral("System Settings"));
    const int target = pill.sizeHint().width();
    EXPECT_EQ(pill.width(), first);
    sim.exec().advance(40ms);
    EXPECT_GT(pill.width(), first);
    EXPECT_LT(pill.width(), target);
    sim.exec().advance(1s);
    EXPECT_EQ(pill.width(), target);
    EXPECT_GT(reports, 2) << "the size is reported as it changes";
}

// While the width springs to a new name's, the pill drawn meanwhile shows the new name, not the
// picture it kept of the old one.
TEST_F(NamePillTest, ANewNameShowsAtOnceWhileTheWidthSprings) {
    NamePill pill(QStringLiteral("Mail"), 13, DockBackgroundConfiguration{});
    const QImage mail = pill.grab().toImage();
    ASSERT_EQ(pill.grab().toImage(), mail);
    pill.setName(QStringLiteral("Maps"));
    ASSERT_EQ(pill.width(), mail.width()) << "drawn at the old width before the spring's first frame";
    NamePill maps(QStringLiteral("Maps"), 13, DockBackgroundConfiguration{});
    maps.resize(pill.size());
    EXPECT_EQ(pill.grab().toImage(), maps.grab().toImage());
}

}  // namespace

namespace {

TEST_F(NamePillTest, TheTextStaysBetweenNineAndEighteenPoints) {
    const auto widthAt = [](double textSize) {
        return NamePill(QStringLiteral("Safari"), textSize, DockBackgroundConfiguration{}).measuredTooltipTextSize().width();
    };
    EXPECT_EQ(widthAt(24), widthAt(18));
    EXPECT_EQ(widthAt(5), widthAt(9));
    EXPECT_LT(widthAt(9), widthAt(18));
}

// Fonts load only at whole pixel sizes; the name still measures at the fractional size given.
TEST_F(NamePillTest, ANameMeasuresAtTheFractionalTextSizeItIsGiven) {
    const auto widthAt = [](double textSize) {
        return NamePill(QStringLiteral("System Settings"), textSize, DockBackgroundConfiguration{})
            .measuredTooltipTextSize()
            .width();
    };
    const double at11 = widthAt(11);
    ASSERT_GT(at11, 60);
    for (const double size : {12.4, 15.6, 10.3}) EXPECT_NEAR(widthAt(size), at11 * size / 11, 1) << size;
}

}  // namespace

namespace {

// The pill at rest keeps its picture between frames; after a change of its configuration, its
// text, its focus, its size, the accent or the system's colour scheme it shows what a new pill
// of the same inputs shows.
TEST_F(NamePillTest, ThePictureKeptAtRestFollowsEveryChangeOfItsLook) {
    DockBackgroundConfiguration configuration;
    QString name = QStringLiteral("Mail");
    bool subdued = false, focused = false;
    NamePill pill(name, 13, configuration);
    const auto fresh = [&] {
        NamePill other(name, 13, configuration);
        other.setSubdued(subdued);
        other.setFocused(focused);
        sim.exec().advance(1s);
        return other.grab().toImage();
    };
    QImage before = pill.grab().toImage();
    ASSERT_EQ(before, fresh());
    ASSERT_EQ(pill.grab().toImage(), before) << "drawn again from the kept panel";

    const QPalette original = QApplication::palette();
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"a solid panel", [&] {
             configuration.panelStyle = DockBackgroundStyle::solidColor;
             configuration.solidColor = CodableColor{0.8, 0.2, 0.1};
             configuration.panelBorderOpacity = 0.9;
             pill.setConfiguration(configuration);
         }},
        {"a longer name", [&] {
             name = QStringLiteral("Mail and Calendar");
             pill.setName(name);
             sim.exec().advance(1s);  // the width springs
         }},
        {"subdued", [&] {
             subdued = true;
             pill.setSubdued(true);
         }},
        {"focused", [&] {
             focused = true;
             pill.setFocused(true);
             sim.exec().advance(1s);
         }},
        {"another accent", [&] {
             Defaults::standard().set(SettingsKeys::customAccentColor(),
                                      std::optional<CodableColor>(CodableColor{.red = 1, .green = 0.5, .blue = 0}));
         }},
        {"the dark scheme", [&] {
             QPalette dark = original;
             dark.setColor(QPalette::Window, QColor(30, 30, 32));
             dark.setColor(QPalette::WindowText, QColor(235, 235, 240));
             QApplication::setPalette(dark);
         }},
    };
    for (const Step& step : steps) {
        step.change();
        const QImage shown = pill.grab().toImage();
        EXPECT_NE(shown, before) << step.what;
        EXPECT_EQ(shown, fresh()) << step.what;
        before = shown;
    }
    QApplication::setPalette(original);
    Defaults::standard().set(SettingsKeys::customAccentColor(), std::optional<CodableColor>());
}

}  // namespace

namespace {

// The overlay hands the pill its presentation on every frame the magnification moves: the one
// it has paints nothing, a new one shows on the next frame.
TEST_F(NamePillTest, APillPaintsForANewPresentationOnly) {
    QWidget window;
    window.resize(200, 80);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(70, 110, 160)));
    auto* pill = new NamePill(QStringLiteral("Mail"), 13, DockBackgroundConfiguration{}, &window);
    pill->move(20, 20);
    window.show();
    const QImage rest = test::shownPicture(window);
    const PaintCounter counter(*pill);
    pill->setPresentation(1, 1);
    EXPECT_EQ(test::shownPicture(window), rest);
    EXPECT_EQ(counter.paints, 0);
    for (const auto& [opacity, scale, anchor] : {std::tuple{0.5, 1.0, UnitPoint::center()}, std::tuple{0.5, 0.95, UnitPoint::center()},
                                                 std::tuple{0.5, 0.95, UnitPoint::bottom()}}) {
        const int before = counter.paints;
        const QImage shown = test::shownPicture(window);
        pill->setPresentation(opacity, scale, anchor);
        EXPECT_NE(test::shownPicture(window), shown) << opacity << " " << scale << " " << anchor.y;
        EXPECT_GT(counter.paints, before);
    }
}

// A fading pill is its drawing at rest faded as one layer: its panel does not show through its
// text, and the pill is not drawn again from its parts on each frame of the fade.
TEST_F(NamePillTest, AFadingPillIsItsPictureAtRestFadedAsOneLayer) {
    NamePill pill(QStringLiteral("Mail"), 13, DockBackgroundConfiguration{});
    const QImage rest = pill.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pill.setPresentation(0.5, 1);
    const QImage faded = pill.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(faded.size(), rest.size());
    int worst = 0;
    for (int y = 0; y < rest.height(); ++y)
        for (int x = 0; x < rest.width(); ++x) {
            const QRgb r = rest.pixel(x, y), f = faded.pixel(x, y);
            for (const int shift : {0, 8, 16, 24}) {
                const int rc = int(r >> shift) & 0xff, fc = int(f >> shift) & 0xff;
                worst = std::max(worst, std::abs(fc - (rc + 1) / 2));
            }
        }
    EXPECT_LE(worst, 1);
}

}  // namespace

namespace {

// A pill reused for another tile looks as a new one: at its own width at once, the accent gone.
TEST_F(NamePillTest, ARestartedPillShowsWhatANewPillOfItsInputsShows) {
    NamePill pill(QStringLiteral("Safari"), 13, DockBackgroundConfiguration{});
    pill.setFocused(true);
    pill.setSubdued(true);
    pill.setMediaInfo(MediaTooltipInfo{.title = QStringLiteral("Song")});
    pill.setMaxContentWidth(40);
    pill.setPresentation(0.5, 0.95, UnitPoint::top());
    sim.exec().advance(1s);
    pill.restart(QStringLiteral("Mail"), 13, DockBackgroundConfiguration{});
    NamePill fresh(QStringLiteral("Mail"), 13, DockBackgroundConfiguration{});
    EXPECT_EQ(pill.size(), fresh.size()) << "no spring from the old width";
    EXPECT_EQ(pill.focusProgress(), 0);
    EXPECT_EQ(pill.effectiveOpacity(), 1);
    EXPECT_EQ(pill.maxContentWidth(), std::nullopt);
    EXPECT_EQ(pill.grab().toImage(), fresh.grab().toImage());
    pill.setFocused(true);
    sim.exec().advance(75ms);
    EXPECT_GT(pill.focusProgress(), 0.2) << "the accent fades in again from none";
    EXPECT_LT(pill.focusProgress(), 0.8);
}

}  // namespace
