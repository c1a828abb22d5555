#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"

#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/switcher/DesktopSpaces.h"
#include "VaroMint_Pro/switcher/PinnedSwitcherApps.h"

#include <chrono>

namespace switcher_test {
namespace {

using namespace previews_test;
using namespace std::chrono_literals;

class DesktopSpacesTest : public PreviewServiceTest {};

TEST_F(DesktopSpacesTest, DesktopsAreNumberedOverAllDisplaysAndNamedWithMoreThanOne) {
    QList<platform::sim::DisplayState> displays = sim.desktop().displays();
    ASSERT_EQ(displays.size(), 2);
    displays[0].uuid = QStringLiteral("5A1E3C4B-0001");
    displays[1].uuid = QStringLiteral("5A1E3C4B-0002");
    sim.desktop().setDisplays(displays);
    startSettled();
    const QList<varomint::DesktopSpace> desktops = varomint::desktopSpaces();
    ASSERT_EQ(desktops.size(), 3);
    EXPECT_EQ(desktops[0].spaceID, 1u);
    EXPECT_EQ(desktops[1].spaceID, 5u);
    EXPECT_EQ(desktops[2].spaceID, 9u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(desktops[i].number, i + 1);
    EXPECT_TRUE(desktops[0].isCurrent);
    EXPECT_FALSE(desktops[1].isCurrent);
    EXPECT_TRUE(desktops[2].isCurrent) << "each display's current desktop is current";
    EXPECT_TRUE(desktops[0].screenName);
    EXPECT_NE(desktops[0].screenName, desktops[2].screenName);
}

TEST_F(DesktopSpacesTest, MovingAnApplicationMovesOnlyItsOrdinaryWindowsAndClosesThePanels) {
    startSettled();
    const QList<varomint::DesktopSpace> desktops = varomint::desktopSpaces();
    ASSERT_EQ(desktops.size(), 3);
    int dismissed = 0;
    varomint::moveWindowsToDesktop(facade(), running(kMail), desktops[1], [&] { ++dismissed; });
    EXPECT_EQ(dismissed, 1);
    advance(2s);
    EXPECT_EQ(sim.desktop().managedSpacesOf(kInbox), (QList<quint64>{5}));
    EXPECT_EQ(sim.desktop().managedSpacesOf(kDraft), (QList<quint64>{1})) << "a minimized window stays";
}

TEST(PinnedSwitcherApps, TheEditorAppendsOnlyNewIdentifiersAndRemovesByOffset) {
    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    const varomint::Defaults defaults{domain};
    const varomint::PinnedSwitcherApps pinned(defaults);
    const QString a = QStringLiteral("com.a"), b = QStringLiteral("com.b"), c = QStringLiteral("com.c"),
                  d = QStringLiteral("com.d");
    pinned.append({a, b});
    pinned.append({b, QString(), c, c, d});
    EXPECT_EQ(pinned.bundleIds(), (QList<QString>{a, b, c, d}));
    pinned.append({a});
    EXPECT_EQ(pinned.bundleIds(), (QList<QString>{a, b, c, d}));
    pinned.remove({1});
    EXPECT_EQ(pinned.bundleIds(), (QList<QString>{a, c, d}));
    pinned.reorder({d, a, c});
    EXPECT_EQ(defaults.get(varomint::SettingsKeys::windowSwitcherPinnedBundleIds()), (QList<QString>{d, a, c}));
    pinned.clear();
    EXPECT_TRUE(pinned.bundleIds().isEmpty());
}

}  // namespace
}  // namespace switcher_test
