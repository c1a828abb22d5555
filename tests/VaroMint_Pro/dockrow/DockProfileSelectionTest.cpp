#include "tests/VaroMint_Pro/dockprofiles/ProfileStoreTestSupport.h"

#include "VaroMint_Pro/dock/view/controls/DockProfileSelection.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

using namespace profiles_test;
using varomint::DisplayKey;
using varomint::DockProfileSelection;
using Mapping = QMap<QString, QString>;

namespace {

class DockProfileSelectionTest : public ProfileStoreFixture {
protected:
    DockProfileSelectionTest() {
        storeProfiles({profile("work", "Work"), profile("off", "Off", {}, false), profile("play", "Play"),
                       profile("home", "Home")});
        defaults().set(varomint::SettingsKeys::activeProfileId(), QStringLiteral("work"));
        manager = makeManager();
    }
    DockProfileSelection selection(DisplayKey display) {
        return DockProfileSelection(*manager, defaults(), std::move(display), [this] { ++haptics; });
    }
    Mapping mapping() { return defaults().get(varomint::SettingsKeys::displayProfileMapping()); }

    std::unique_ptr<DockProfileManager> manager;
    int haptics = 0;
};

TEST_F(DockProfileSelectionTest, SettlingOnAProfileMapsOnlyThisDisplayAndKeepsTheActiveProfile) {
    defaults().set(varomint::SettingsKeys::displayProfileMapping(), Mapping{{"B", "home"}});
    DockProfileSelection onA = selection("A");
    // The items are the enabled profiles; display A follows the active profile.
    QStringList ids;
    for (const auto& item : onA.profileItems()) ids << item.id;
    EXPECT_EQ(ids, QStringList({"work", "play", "home"}));
    EXPECT_EQ(onA.displayProfileIndex(), 0);

    EXPECT_TRUE(onA.commitProfile(1));
    EXPECT_EQ(mapping(), (Mapping{{"A", "play"}, {"B", "home"}}));
    EXPECT_EQ(defaults().get(varomint::SettingsKeys::activeProfileId()), "work");
    EXPECT_EQ(manager->activeProfileId(), "work");
    EXPECT_EQ(onA.displayProfileIndex(), 1);
    EXPECT_EQ(selection("B").displayProfileIndex(), 2);
    EXPECT_EQ(haptics, 1);
}

TEST_F(DockProfileSelectionTest, TheProfileAlreadyShownOrAnIndexOutsideTheProfilesWritesNothing) {
    DockProfileSelection onA = selection("A");
    // An index past 32 bits is refused, never cut down to one that names a profile.
    for (const qsizetype index : {qsizetype(0), qsizetype(-1), qsizetype(3), (qsizetype(1) << 32) + 1}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(onA.commitProfile(index));
    }
    EXPECT_TRUE(mapping().isEmpty());
    EXPECT_EQ(haptics, 0);
}

TEST_F(DockProfileSelectionTest, ADisplayKnownUnderItsTwinFormIsRemappedWhereItsEntryStands) {
    // The display's entry stands under its UUID form while a twin is connected.
    defaults().set(varomint::SettingsKeys::displayProfileMapping(), Mapping{{"V-M-UUID", "home"}, {"B", "play"}});
    DockProfileSelection onA = selection(DisplayKey("V-M-S", {"V-M-UUID", "V-M-S"}));
    EXPECT_EQ(onA.displayProfileIndex(), 2);
    EXPECT_TRUE(onA.commitProfile(0));
    EXPECT_EQ(mapping(), (Mapping{{"V-M-UUID", "work"}, {"V-M-S", "work"}, {"B", "play"}}));
    EXPECT_EQ(onA.displayProfileIndex(), 0);
}

TEST_F(DockProfileSelectionTest, AMappedProfileThatIsDisabledFallsBackAndAnUnknownActiveProfileStartsAtZero) {
    defaults().set(varomint::SettingsKeys::displayProfileMapping(), Mapping{{"A", "off"}});
    EXPECT_EQ(selection("A").displayProfileIndex(), 0);  // the active profile, "work"
    EXPECT_EQ(DockProfileSelection::indexOf(manager->enabledProfiles(), "gone"), 0);
    EXPECT_EQ(DockProfileSelection::indexOf(manager->enabledProfiles(), "home"), 2);
}

}  // namespace
