// Stored dock profiles are JSON text that a hand edit or another program may have damaged:
// each is read or refused, and a profile that is read is stored back as the same profile.
#include "Platform/codec/Json.h"
#include "Platform/codec/ValuesBuiltMeter.h"
#include "Platform/test/Mutator.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/StoredForm.h"

#include <gtest/gtest.h>

namespace {

using varomint::DockProfile;
using Stored = varomint::StoredForm<DockProfile>;

TEST(DockProfileHostileInput, MutatedProfilesAreReadOrRefusedAndStoreBackUnchanged) {
    const QList<QByteArray> corpus{
        R"({"id":"P2","name":"Travel","configuration":{"pinnedItems":[{"handoff":true},{"zoneBoundary":"leading"},)"
        R"({"app":{"bundleIdentifier":"com.apple.mail","name":"Mail"}}]},"icon":"airplane","customIconPath":"/Icons/p.png",)"
        R"("linkedAppBundleIds":["com.apple.Maps","com.apple.Safari"],"isEnabled":false,"backgroundImagePath":"/sky.jpg",)"
        R"("backgroundImageOpacity":0.55,"backgroundImageScale":2.25,)"
        R"("highlightedAppGradients":{"com.apple.Maps":[{"red":0.1,"green":0.2,"blue":0.3}]},)"
        R"("appCardTints":{"Tool":[{"red":0.25,"green":0.5,"blue":0.75}]},"linkedAppBundleId":"com.apple.Notes"})",
        Stored::encode(DockProfile::defaultProfile()).toString().value_or(QString()).toUtf8(),
    };
    platform::test::Mutator mutator(corpus);
    int read = 0;
    for (int i = 0; i < 3000 && !::testing::Test::HasFailure(); ++i) {
        const QByteArray input = mutator.next();
        const std::string what = "mutant " + std::to_string(i) + ": " + input.toStdString();
        platform::codec::ValuesBuiltMeter meter;
        const std::optional<DockProfile> profile = Stored::decode(platform::Value(QString::fromUtf8(input)));
        EXPECT_LE(meter.count(), input.size()) << what;
        if (!profile) continue;
        ++read;
        const auto stored = Stored::tryEncode(*profile);
        ASSERT_TRUE(stored) << what << ": " << stored.error().text.toStdString();
        EXPECT_EQ(Stored::decode(*stored), profile) << what << " stored as " << stored->toString()->toStdString();
    }
    EXPECT_GT(read, 50);
}

}  // namespace
