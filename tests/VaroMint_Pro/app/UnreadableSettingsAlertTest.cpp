#include "VaroMint_Pro/app/UnreadableSettingsNotice.h"

#include "Platform/core/Platform.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace {

using varomint::UnreadableStoredProfiles;

TEST(UnreadableSettingsAlert, SaysWhatCouldNotBeReadWhatStandsInAndWhereTheCopyIs) {
    platform::test::SimScope sim;
    const platform::DefaultsLoadFailure keptFile{"/home/me/.config/s.plist", "bad bytes",
                                                 "/home/me/.config/s.plist.corrupt"};
    const platform::DefaultsLoadFailure stuckFile{"/home/me/.config/s.plist", "bad bytes", ""};
    struct Case {
        const char* name;
        std::optional<platform::DefaultsLoadFailure> file;
        std::optional<UnreadableStoredProfiles> profiles;
        QStringList said;
    };
    const Case cases[] = {
        {"a file set aside",
         keptFile,
         {},
         {"Your settings file could not be read", "default settings", "kept at:\n/home/me/.config/s.plist.corrupt"}},
        {"a file that stays", stuckFile, {}, {"no settings are saved over it:\n/home/me/.config/s.plist"}},
        {"several profiles, one without a name",
         {},
         UnreadableStoredProfiles{
             .profileNames = {"Work", "", "Play"}, .readableProfilesRemain = true, .keptAs = "/r/p.plist"},
         {"The dock profiles “Work”, “Play” and one without a name could not be read", "your other profiles",
          "They stay in your settings as they were, and a copy is kept at:\n/r/p.plist"}},
        {"the only profile, not copied",
         {},
         UnreadableStoredProfiles{.profileNames = {""}},
         {"A dock profile could not be read, so the dock uses its default profile. It stays in your settings as it "
          "was."}},
        {"a list not copied", {}, UnreadableStoredProfiles{.wholeList = true}, {"The list is left as it was"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<platform::Alert> alert =
            varomint::unreadableSettingsAlert(sim.platform().localizer(), c.file, c.profiles);
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->messageText, QStringLiteral("Some Settings Could Not Be Read"));
        for (const QString& part : c.said)
            EXPECT_TRUE(alert->informativeText.contains(part)) << qPrintable(alert->informativeText);
    }
    EXPECT_FALSE(varomint::unreadableSettingsAlert(sim.platform().localizer(), {}, {})) << "nothing to tell";
}

}  // namespace
