#include "VaroMint_Pro/dock/view/DockContentCounts.h"
#include "VaroMint_Pro/dock/view/DockContentScaler.h"

#include <QImage>
#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

#include <limits>

namespace varomint {
namespace {

TEST(DockContentCountsTest, TheRowLengthFormulasCountEveryKindOfItem) {
    DockContentCounts base{.iconCount = 5, .spacerCount = 1, .separatorCount = 2, .iconSpacing = 4, .widgetGap = 7,
                           .fixedExtraLength = 6 * 2 + 10};
    DockContentCounts buttons = base;
    buttons.showsSettingsButton = buttons.showsProfileButton = buttons.compactProfileButton = true;
    DockContentCounts customIcon = buttons;
    customIcon.profileButtonHasCustomIcon = true;
    DockContentCounts wide = buttons;
    wide.compactProfileButton = false;
    const DockContentCounts tripleStack{.widgetStackCount = 1, .widgetSlotUnits = 3, .iconSpacing = 4,
                                        .fixedExtraLength = 22};
    const DockContentCounts buttonsOnly{.showsSettingsButton = true, .showsProfileButton = true, .iconSpacing = 4,
                                        .widgetGap = 7, .fixedExtraLength = 22};
    struct Case {
        const char* name;
        DockContentCounts counts;
        double units;
        double fixed;
    };
    const Case cases[] = {
        {"icons, a spacer and separators", base, 5 + 0.5 + 2 * 0.20833333333333334, 4 * 7 + 22},
        {"compact end buttons", buttons, 5.916666666666667 + 1.1, 50 + 4 + 7},
        {"a custom profile icon keeps its size", customIcon, 5.916666666666667 + 1.55, 50 + 4 + 7},
        {"full-size end buttons", wide, 5.916666666666667 + 2, 50 + 4 + 7},
        {"one triple stack", tripleStack, 3, 2 * 4 + 22},
        {"end buttons alone take no widget gap", buttonsOnly, 2, 4 + 22},
        {"nothing at all", {}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.counts.iconUnitLength(), c.units, 1e-12) << c.name;
        EXPECT_DOUBLE_EQ(c.counts.gapsAndFixedLength(), c.fixed) << c.name;
    }
}

TEST(DockContentCountsTest, TheFittedIconSizeIsTheLargestWholeSizeThatFits) {
    const DockContentCounts counts{.iconCount = 10, .iconSpacing = 4, .fixedExtraLength = 22};  // 10 s + 58
    struct Case {
        double available;
        double expected;
    };
    for (const Case& c : {Case{1000, 48}, Case{458, 40}, Case{457.9, 39}, Case{60, 1}, Case{0, 1},
                          Case{std::numeric_limits<double>::infinity(), 48},
                          Case{std::numeric_limits<double>::quiet_NaN(), 48}})
        EXPECT_EQ(counts.fittedIconSize(c.available, 48), c.expected) << c.available;
    EXPECT_EQ(DockContentCounts{}.fittedIconSize(10, 48), 48) << "no units: the configured size";
}

TEST(DockContentScalerTest, ContentIsLaidOutAtTheLargerExtentAndShrunkToTheSmallerOne) {
    const auto frame = [](double extent) { return QSizeF(extent * 2, extent); };
    struct Case {
        double design;
        double effective;
        QSizeF layout;
        QSizeF final;
        double scale;
    };
    for (const Case& c : {Case{48, 32, {96, 48}, {64, 32}, 2.0 / 3}, Case{48, 64, {128, 64}, {128, 64}, 1},
                          Case{48, 48, {96, 48}, {96, 48}, 1}, Case{0, 0, {0, 0}, {0, 0}, 1},
                          Case{-4, -8, {-8, -4}, {-16, -8}, 1}}) {
        const DockContentScaler::Geometry g = DockContentScaler{c.design, c.effective, frame}.geometry();
        EXPECT_EQ(g.layoutSize, c.layout) << c.design << " " << c.effective;
        EXPECT_EQ(g.finalSize, c.final) << c.design << " " << c.effective;
        EXPECT_DOUBLE_EQ(g.scale, c.scale) << c.design << " " << c.effective;
    }
}

TEST(DockContentScalerTest, TheViewTakesTheFinalSizeAndLaysItsContentOutAtTheDesignSize) {
    auto* label = new QLabel(QStringLiteral("48"));
    DockContentScalerView view({48, 32, [](double e) { return QSizeF(e, e); }}, label);
    EXPECT_EQ(view.sizeHint(), QSize(32, 32));
    EXPECT_EQ(label->size(), QSize(48, 48));
    EXPECT_EQ(label->parent(), &view);
    view.setScaler({48, 96, [](double e) { return QSizeF(e, e); }});
    EXPECT_EQ(view.sizeHint(), QSize(96, 96));
    EXPECT_EQ(label->size(), QSize(96, 96));
}

TEST(DockContentScalerTest, TheViewDrawsTheWholeContentShrunkIntoItsFrame) {
    // A 48-point design: a red square in a blue frame 8 points wide.
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    QPalette blue;
    blue.setColor(QPalette::Window, Qt::blue);
    content->setPalette(blue);
    auto* inner = new QWidget(content);
    inner->setAutoFillBackground(true);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    inner->setPalette(red);
    inner->setGeometry(8, 8, 32, 32);
    DockContentScalerView view({48, 24, [](double e) { return QSizeF(e, e); }}, content);
    view.resize(view.sizeHint());
    const QImage shot = view.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(24, 24));
    EXPECT_EQ(shot.pixelColor(12, 12), QColor(Qt::red)) << "the middle of the design, at half its size";
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::blue)) << "its frame, all of it inside the view";
    EXPECT_EQ(shot.pixelColor(22, 22), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(6, 12), QColor(Qt::red)) << "the red square starts at 4 of 24";
}

}  // namespace
}  // namespace varomint
