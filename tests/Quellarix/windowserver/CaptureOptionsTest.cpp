#include "Quellarix/windowserver/CaptureOptions.h"
#include "Quellarix/windowserver/WindowCaptureQuality.h"

#include <gtest/gtest.h>

namespace {

using quellarix::CaptureOptions;
using quellarix::WindowCaptureQuality;

TEST(CaptureOptionsTest, MembersAndListLiterals) {
    EXPECT_EQ(CaptureOptions::windowServerFlag11.rawValue, 0x800u);
    EXPECT_EQ(CaptureOptions::nominalQuality.rawValue, 0x200u);
    EXPECT_EQ(CaptureOptions::bestQuality.rawValue, 0x100u);
    EXPECT_EQ(CaptureOptions::windowServerFlag19.rawValue, 0x80000u);
    EXPECT_EQ(CaptureOptions({}).rawValue, 0u);
    EXPECT_TRUE(CaptureOptions({}).isEmpty());
    EXPECT_EQ(CaptureOptions({CaptureOptions::windowServerFlag11, CaptureOptions::bestQuality,
                              CaptureOptions::windowServerFlag19})
                  .rawValue,
              0x80900u);
}

TEST(CaptureOptionsTest, SetAlgebra) {
    const CaptureOptions a{CaptureOptions::windowServerFlag11, CaptureOptions::bestQuality};
    const CaptureOptions b{CaptureOptions::bestQuality, CaptureOptions::nominalQuality};
    EXPECT_EQ(a.unionWith(b).rawValue, 0xB00u);
    EXPECT_EQ(a.intersection(b), CaptureOptions::bestQuality);
    EXPECT_EQ(a.symmetricDifference(b).rawValue, 0xA00u);
    EXPECT_EQ(a.subtracting(b), CaptureOptions::windowServerFlag11);
    EXPECT_TRUE(CaptureOptions::bestQuality.isSubset(a));
    EXPECT_TRUE(a.isSuperset(CaptureOptions::bestQuality));
    EXPECT_FALSE(a.isSubset(b));
    EXPECT_TRUE(a.contains(CaptureOptions::windowServerFlag11));
    EXPECT_FALSE(a.contains(CaptureOptions::nominalQuality));

    CaptureOptions c = a;
    c.insert(CaptureOptions::windowServerFlag19);
    c.remove(CaptureOptions::bestQuality);
    EXPECT_EQ(c.rawValue, 0x80800u);
    c.formSymmetricDifference(CaptureOptions::windowServerFlag11);
    EXPECT_EQ(c, CaptureOptions::windowServerFlag19);
}

TEST(WindowCaptureQualityTest, RawValuesAndOptions) {
    EXPECT_EQ(quellarix::allWindowCaptureQualities(),
              (QList<WindowCaptureQuality>{WindowCaptureQuality::nominal, WindowCaptureQuality::best}));
    EXPECT_EQ(quellarix::toRaw(WindowCaptureQuality::nominal), QStringLiteral("nominal"));
    EXPECT_EQ(quellarix::toRaw(WindowCaptureQuality::best), QStringLiteral("best"));
    EXPECT_EQ(quellarix::windowCaptureQualityFromRaw(u"best"), WindowCaptureQuality::best);
    EXPECT_EQ(quellarix::windowCaptureQualityFromRaw(u"Best"), std::nullopt);
    EXPECT_EQ(quellarix::windowCaptureQualityFromRaw(u"high"), std::nullopt);
    EXPECT_EQ(quellarix::captureOptions(WindowCaptureQuality::best).rawValue, 0x80900u);
    EXPECT_EQ(quellarix::captureOptions(WindowCaptureQuality::nominal).rawValue, 0x80a00u);
}

}  // namespace
