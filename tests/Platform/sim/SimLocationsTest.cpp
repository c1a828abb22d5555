#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace {

TEST(SimLocations, MirrorAMacUnderTheSandbox) {
    platform::test::SimScope sim;
    const platform::Locations& locations = sim.platform().locations();
    const QString root = sim.sandbox();
    EXPECT_EQ(locations.home(), root + "/Users/me");
    EXPECT_EQ(locations.applicationSupport(), root + "/Users/me/Library/Application Support/VaroMintPro");
    EXPECT_EQ(locations.caches(), root + "/Users/me/Library/Caches/VaroMintPro");
    EXPECT_EQ(locations.preferences(), root + "/Users/me/Library/Preferences");
    EXPECT_EQ(locations.configuration(), root + "/Users/me/.config");
    EXPECT_EQ(locations.trash(), root + "/Users/me/.Trash");

    auto& fs = sim.platform().fileSystem();
    EXPECT_EQ(fs.isDirectory(root + "/Users/me/Library/Application Support"), true);
    EXPECT_EQ(fs.isDirectory(root + "/Applications"), true);
    EXPECT_EQ(fs.isDirectory(root + "/Users/me/.config"), true);

    const auto temporary = locations.temporary();
    ASSERT_TRUE(temporary) << temporary.error().text.toStdString();
    EXPECT_TRUE(temporary->startsWith(root + "/"));
    EXPECT_EQ(fs.attributes(*temporary).value().permissions, 0700u);
}

}  // namespace
