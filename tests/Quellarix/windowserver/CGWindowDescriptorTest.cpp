#include "Quellarix/windowserver/CGWindowDescriptor.h"

#include "Platform/core/Value.h"

#include <gtest/gtest.h>

namespace {

using platform::Value;
using platform::ValueMap;
using quellarix::CGWindowDescriptor;

TEST(CGWindowDescriptorTest, NeedsANumericWindowNumber) {
    const QList<Value> infos{
        Value(ValueMap{{"kCGWindowName", "no number"}}),
        Value(ValueMap{{"kCGWindowNumber", "812"}}),
        Value(ValueMap{{"kCGWindowNumber", ValueMap{}}}),
        Value("not a dictionary"),
        Value(),
    };
    for (const Value& info : infos) EXPECT_FALSE(CGWindowDescriptor::fromInfo(info)) << qPrintable(info.debugText());
}

TEST(CGWindowDescriptorTest, OnlyANumberGivesTheDefaults) {
    const auto d = CGWindowDescriptor::fromInfo(ValueMap{{"kCGWindowNumber", 812}});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowID, 812u);
    EXPECT_FALSE(d->title);
    EXPECT_EQ(d->bounds, QRectF());
    EXPECT_EQ(d->ownerPID, 0);
    EXPECT_EQ(d->layer, 0);
    EXPECT_EQ(d->alpha, 1.0);
    EXPECT_FALSE(d->isOnScreen);
}

TEST(CGWindowDescriptorTest, ReadsEveryField) {
    const ValueMap bounds{{"X", 40}, {"Y", 60.5}, {"Width", 800}, {"Height", 500}};
    const auto d = CGWindowDescriptor::fromInfo(ValueMap{{"kCGWindowNumber", 77},
                                                         {"kCGWindowName", "Inbox"},
                                                         {"kCGWindowBounds", bounds},
                                                         {"kCGWindowOwnerPID", 501},
                                                         {"kCGWindowLayer", 3},
                                                         {"kCGWindowAlpha", 0.5},
                                                         {"kCGWindowIsOnscreen", true}});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->title, QStringLiteral("Inbox"));
    EXPECT_EQ(d->bounds, QRectF(40, 60.5, 800, 500));
    EXPECT_EQ(d->ownerPID, 501);
    EXPECT_EQ(d->layer, 3);
    EXPECT_EQ(d->alpha, 0.5);
    EXPECT_TRUE(d->isOnScreen);
}

TEST(CGWindowDescriptorTest, MalformedEntriesTakeTheirDefaults) {
    const auto d = CGWindowDescriptor::fromInfo(ValueMap{{"kCGWindowNumber", 5},
                                                         {"kCGWindowName", 12},
                                                         {"kCGWindowOwnerPID", "501"},
                                                         {"kCGWindowLayer", "top"},
                                                         {"kCGWindowAlpha", "half"},
                                                         {"kCGWindowIsOnscreen", "yes"},
                                                         {"kCGWindowBounds", "40,60"}});
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->title);
    EXPECT_EQ(d->ownerPID, 0);
    EXPECT_EQ(d->layer, 0);
    EXPECT_EQ(d->alpha, 1.0);
    EXPECT_FALSE(d->isOnScreen);
    EXPECT_EQ(d->bounds, QRectF());
}

TEST(CGWindowDescriptorTest, MissingOrBadBoundsEntriesCountAsZero) {
    const auto missingHeight = CGWindowDescriptor::fromInfo(
        ValueMap{{"kCGWindowNumber", 5}, {"kCGWindowBounds", ValueMap{{"X", 1}, {"Y", 2}, {"Width", 3}}}});
    ASSERT_TRUE(missingHeight);
    EXPECT_EQ(missingHeight->bounds, QRectF(1, 2, 3, 0));

    const auto textWidth = CGWindowDescriptor::fromInfo(ValueMap{
        {"kCGWindowNumber", 5}, {"kCGWindowBounds", ValueMap{{"X", 1}, {"Y", 2}, {"Width", "3"}, {"Height", 4}}}});
    ASSERT_TRUE(textWidth);
    EXPECT_EQ(textWidth->bounds, QRectF(1, 2, 0, 4));
}

TEST(CGWindowDescriptorTest, OnScreenIsANumberReadAsTrueOrFalse) {
    const auto off = CGWindowDescriptor::fromInfo(ValueMap{{"kCGWindowNumber", 5}, {"kCGWindowIsOnscreen", 0}});
    const auto on = CGWindowDescriptor::fromInfo(ValueMap{{"kCGWindowNumber", 5}, {"kCGWindowIsOnscreen", 1}});
    ASSERT_TRUE(off && on);
    EXPECT_FALSE(off->isOnScreen);
    EXPECT_TRUE(on->isOnScreen);
}

}  // namespace
