#include "VaroMint_Pro/scripting/WindowArguments.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Qt::StringLiterals;
using quellarix::WindowFillArea;
using varomint::AutomationCommandError;

TEST(WindowArguments, NumbersAreSplitAtCommasAndWhiteSpace) {
    struct Case {
        const char* label;
        QString text;
        QList<double> values;
    };
    const Case cases[] = {
        {"commas", u"100,100,900,600"_s, {100, 100, 900, 600}},
        {"blanks", u"100 100 900 600"_s, {100, 100, 900, 600}},
        {"commas and blanks", u"100, 100, 900, 600"_s, {100, 100, 900, 600}},
        {"two commas, tab, line break", u"100,,100\t900\n600"_s, {100, 100, 900, 600}},
        {"white space around", u"  100,100,900,600 \n"_s, {100, 100, 900, 600}},
        {"exponent, signs, fraction", u"1e2,-3,+4.5,.25"_s, {100, -3, 4.5, 0.25}},
        {"non-breaking space", u"1\u00a02\u00a03\u00a04"_s, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        const auto values = varomint::parseNumericValues(c.text, 4, u"window frame"_s);
        ASSERT_TRUE(values) << c.label << ": " << values.error().message.toStdString();
        EXPECT_EQ(*values, c.values) << c.label;
    }
}

TEST(WindowArguments, AnotherCountOfNumbersNamesTheLabelAndTheCount) {
    struct Case {
        QString text;
        int count;
        QString label;
        QString message;
    };
    const Case cases[] = {
        {u"100,100,900"_s, 4, u"window frame"_s, u"window frame requires 4 numeric values."_s},
        {u"100,100,900,600,5"_s, 4, u"window frame"_s, u"window frame requires 4 numeric values."_s},
        {u""_s, 2, u"window position"_s, u"window position requires 2 numeric values."_s},
        {u"1;2"_s, 2, u"window size"_s, u"window size requires 2 numeric values."_s},  // ";" does not separate
        {u"1,5"_s, 1, u"window size"_s, u"window size requires 1 numeric values."_s},  // a comma is no decimal mark
        // A piece that is no number is not skipped: the numbers after it would change places.
        {u"1,abc,2,3,4"_s, 4, u"window frame"_s, u"window frame requires 4 numeric values."_s},
        {u"a,100,100,900,600"_s, 4, u"window frame"_s, u"window frame requires 4 numeric values."_s},
        {u"x=10,100,100,900,600"_s, 4, u"window frame"_s, u"window frame requires 4 numeric values."_s},
        {u"10px,100,100,900,600"_s, 4, u"window frame"_s, u"window frame requires 4 numeric values."_s},
        {u"1\u00e9,1,2,3,4"_s, 4, u"window frame"_s, u"window frame requires 4 numeric values."_s},
        {QString::fromUtf16(u"7\u00008,1,2,3,4", 11), 4, u"window frame"_s, u"window frame requires 4 numeric values."_s},
        {u"900,abc,600"_s, 2, u"window size"_s, u"window size requires 2 numeric values."_s},
        {u"10 twenty"_s, 2, u"window position"_s, u"window position requires 2 numeric values."_s},
    };
    for (const Case& c : cases) {
        const auto values = varomint::parseNumericValues(c.text, c.count, c.label);
        ASSERT_FALSE(values) << c.text.toStdString();
        EXPECT_EQ(values.error().kind, AutomationCommandError::Kind::invalidParameter);
        EXPECT_EQ(values.error().message, c.message) << c.text.toStdString();
    }
}

TEST(WindowArguments, FramesNeedAFiniteOriginAndASizeAboveZero) {
    struct Case {
        QString text;
        std::optional<QRectF> frame;
        QString message;  // when refused
    };
    const QString count = u"window frame requires 4 numeric values."_s;
    const QString size = u"window frame width and height must be greater than zero."_s;
    const Case cases[] = {
        {u"100,100,900,600"_s, QRectF(100, 100, 900, 600), {}},
        {u"-50,-20.5,1,1"_s, QRectF(-50, -20.5, 1, 1), {}},
        {u"100,100,0,600"_s, std::nullopt, size},
        {u"100,100,900,-1"_s, std::nullopt, size},
        {u"100,100,nan,600"_s, std::nullopt, size},
        {u"0,0,inf,inf"_s, std::nullopt, size},
        {u"inf,0,10,10"_s, std::nullopt, count},
        {u"0,nan,10,10"_s, std::nullopt, count},
        {u"100,100,900"_s, std::nullopt, count},
    };
    for (const Case& c : cases) {
        const auto frame = varomint::parseWindowFrame(c.text, u"window frame"_s);
        if (c.frame) {
            ASSERT_TRUE(frame) << c.text.toStdString() << ": " << frame.error().message.toStdString();
            EXPECT_EQ(*frame, *c.frame) << c.text.toStdString();
        } else {
            ASSERT_FALSE(frame) << c.text.toStdString();
            EXPECT_EQ(frame.error().message, c.message) << c.text.toStdString();
        }
    }
}

TEST(WindowArguments, SizesAboveZeroAndPositionsAnyFiniteValue) {
    const QString sizeMessage = u"window size values must be greater than zero."_s;
    const std::pair<QString, std::optional<QSizeF>> sizes[] = {
        {u"900,600"_s, QSizeF(900, 600)},
        {u"900 -1"_s, std::nullopt},
        {u"0,600"_s, std::nullopt},
        {u"nan,600"_s, std::nullopt},
        {u"900,infinity"_s, std::nullopt},
    };
    for (const auto& [text, expected] : sizes) {
        const auto size = varomint::parseWindowSize(text, u"window size"_s);
        if (expected) {
            ASSERT_TRUE(size) << text.toStdString();
            EXPECT_EQ(*size, *expected);
        } else {
            ASSERT_FALSE(size) << text.toStdString();
            EXPECT_EQ(size.error().message, sizeMessage) << text.toStdString();
        }
    }
    const std::pair<QString, std::optional<QPointF>> positions[] = {
        {u"-50,20"_s, QPointF(-50, 20)},
        {u"0 0"_s, QPointF(0, 0)},
        {u"nan,nan"_s, std::nullopt},
        {u"10,-inf"_s, std::nullopt},
    };
    for (const auto& [text, expected] : positions) {
        const auto position = varomint::parseWindowPosition(text, u"window position"_s);
        if (expected) {
            ASSERT_TRUE(position) << text.toStdString();
            EXPECT_EQ(*position, *expected);
        } else {
            ASSERT_FALSE(position) << text.toStdString();
            EXPECT_EQ(position.error().message, u"window position requires 2 numeric values."_s);
        }
    }
}

TEST(WindowArguments, PositionNamesAreNormalizedBeforeTheyAreLookedUp) {
    const std::pair<QString, QString> texts[] = {
        {u"Bottom Left"_s, u"bottom-left"_s},
        {u"bottom_left"_s, u"bottom-left"_s},
        {u"  BOTTOM-LEFT \n"_s, u"bottom-left"_s},
        {u"Top_Right"_s, u"top-right"_s},
        {u"TOPRIGHT"_s, u"topright"_s},
        {u"Ünten Links"_s, u"ünten-links"_s},
    };
    for (const auto& [text, normalized] : texts) EXPECT_EQ(varomint::normalizedPositionText(text), normalized);

    const std::pair<QString, WindowFillArea> areas[] = {
        {u"left"_s, WindowFillArea::leftHalf},
        {u"right"_s, WindowFillArea::rightHalf},
        {u"top"_s, WindowFillArea::topHalf},
        {u"Bottom"_s, WindowFillArea::bottomHalf},
        {u"top left"_s, WindowFillArea::topLeftQuarter},
        {u"topleft"_s, WindowFillArea::topLeftQuarter},
        {u" top right "_s, WindowFillArea::topRightQuarter},
        {u"TOPRIGHT"_s, WindowFillArea::topRightQuarter},
        {u"bottom_left"_s, WindowFillArea::bottomLeftQuarter},
        {u"bottomleft"_s, WindowFillArea::bottomLeftQuarter},
        {u"Bottom-Right"_s, WindowFillArea::bottomRightQuarter},
        {u"bottomright"_s, WindowFillArea::bottomRightQuarter},
        {u"full"_s, WindowFillArea::full},
        {u"Maximize"_s, WindowFillArea::full},
        {u"maximized"_s, WindowFillArea::full},
    };
    for (const auto& [text, area] : areas) {
        const auto parsed = varomint::parseWindowFillArea(text);
        ASSERT_TRUE(parsed) << text.toStdString();
        EXPECT_EQ(*parsed, area) << text.toStdString();
    }
}

TEST(WindowArguments, AnUnknownPositionIsQuotedAsTheScriptGaveIt) {
    const QString refused[] = {u"center"_s, u" Up-Left "_s, u"top--left"_s, u""_s, u"left half"_s, u"\"left\""_s};
    for (const QString& text : refused) {
        const auto parsed = varomint::parseWindowFillArea(text);
        ASSERT_FALSE(parsed) << text.toStdString();
        EXPECT_EQ(parsed.error().kind, AutomationCommandError::Kind::invalidParameter);
        EXPECT_EQ(parsed.error().message, u"Unsupported window position \""_s + text + u"\"."_s);
    }
}

}  // namespace
