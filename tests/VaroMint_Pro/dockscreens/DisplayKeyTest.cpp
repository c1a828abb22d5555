#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <gtest/gtest.h>

namespace {

using namespace varomint;
using platform::sim::DisplayState;

const QString kUuidA = QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
const QString kUuidB = QStringLiteral("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");

DisplayState display(quint32 id, const QString& uuid, double x) {
    DisplayState d;
    d.id = id;
    d.vendor = 1552;
    d.model = 41186;
    d.serial = 7;
    d.uuid = uuid;
    d.bounds = QRectF(x, 0, 1000, 800);
    d.main = x == 0;
    return d;
}

DisplayState twinA() { return display(1, kUuidA, 0); }
DisplayState twinB() { return display(2, kUuidB, 1000); }

platform::sim::Scenario withDisplays(QList<DisplayState> displays) {
    platform::sim::Scenario scenario;
    scenario.displays = std::move(displays);
    return scenario;
}

// The one display the screens show with display number `id`.
platform::Screen screenOf(const ScreenFunctions& screens, quint32 id) {
    for (const platform::Screen& s : screens.screens())
        if (ScreenFunctions::displayID(s) == id) return s;
    ADD_FAILURE() << "no display " << id;
    return {};
}

// Each of the four per-display settings of one display, read as every reader reads them.
struct PerDisplay {
    DockPosition position;
    bool enabled;
    QString profile;
    double pinOffset;

    bool operator==(const PerDisplay&) const = default;
};

PerDisplay readAll(const Defaults& defaults, const DisplayKey& key) {
    const DockSettings snapshot = DockSettings::current(defaults);
    return {snapshot.dockPositionForDisplay(key),
            perDisplayValue(defaults.get(SettingsKeys::displayDockEnabledMapping()), key).value_or(true),
            perDisplayValue(snapshot.displayProfileMapping, key).value_or(QString()),
            snapshot.pinOffsetForDisplay(key)};
}

template <typename V>
void writeEntry(const Defaults& defaults, const SettingsKey<QMap<QString, V>>& setting, const DisplayKey& key, V value) {
    QMap<QString, V> map = defaults.get(setting);
    setPerDisplayValue(map, key, value);
    defaults.set(setting, map);
}

void writeAll(const Defaults& defaults, const DisplayKey& key, const PerDisplay& v) {
    writeEntry(defaults, SettingsKeys::displayDockPositionMapping(), key, v.position);
    writeEntry(defaults, SettingsKeys::displayDockEnabledMapping(), key, v.enabled);
    writeEntry(defaults, SettingsKeys::displayProfileMapping(), key, v.profile);
    writeEntry(defaults, SettingsKeys::displayDockPinOffsetMapping(), key, v.pinOffset);
}

TEST(StableDisplayIdentifier, NamesADisplayByItsSerialUnlessItIsZeroOrSharedWithATwin) {
    DisplayState lone = twinA();
    lone.vendor = 10;
    lone.model = 20;
    lone.serial = 30;
    {
        platform::test::SimScope sim(withDisplays({lone}));
        ScreenFunctionsState memory;
        const ScreenFunctions screens(sim.platform().screens(), memory);
        EXPECT_EQ(screens.stableIdentifier(screens.screens().at(0)), QStringLiteral("10-20-30"));
    }
    lone.serial = 0;
    {
        platform::test::SimScope sim(withDisplays({lone}));
        ScreenFunctionsState memory;
        const ScreenFunctions screens(sim.platform().screens(), memory);
        const QString id = screens.stableIdentifier(screens.screens().at(0));
        EXPECT_EQ(id, QStringLiteral("10-20-") + kUuidA);
        EXPECT_EQ(id.split(u'-').size(), 7);
    }
    platform::test::SimScope sim(withDisplays({twinA(), twinB()}));
    ScreenFunctionsState memory;
    const ScreenFunctions screens(sim.platform().screens(), memory);
    EXPECT_EQ(screens.stableIdentifier(screenOf(screens, 2)), QStringLiteral("1552-41186-") + kUuidB);
    EXPECT_TRUE(screens.hasDuplicateDisplayIdentity(1552, 41186, 7, 2));
    EXPECT_FALSE(screens.hasDuplicateDisplayIdentity(1552, 41186, 8, 2));
    sim.desktop().setDisplays({twinB()});
    screens.displaysChanged();
    EXPECT_EQ(screens.stableIdentifier(screenOf(screens, 2)), QStringLiteral("1552-41186-7"));
}

// Two monitors of one vendor, model and serial: while both are connected each is named by its
// UUID, alone by the serial. Either way its own settings stay with it.
TEST(StableDisplayIdentifier, TwinsKeepTheirPerDisplaySettingsWhenOneIsDisconnected) {
    platform::test::SimScope sim(withDisplays({twinA(), twinB()}));
    const Defaults defaults(sim.platform().defaults().standard());
    ScreenFunctionsState memory;
    const ScreenFunctions screens(sim.platform().screens(), memory);
    const PerDisplay left{DockPosition::left, true, QStringLiteral("left-profile"), 30};
    const PerDisplay right{DockPosition::right, false, QStringLiteral("right-profile"), 70};
    writeAll(defaults, screens.displayKey(screenOf(screens, 1)), left);
    writeAll(defaults, screens.displayKey(screenOf(screens, 2)), right);
    ASSERT_EQ(readAll(defaults, screens.displayKey(screenOf(screens, 2))), right);

    // A goes: B is named by its serial now and keeps what it had as a twin.
    sim.desktop().setDisplays({twinB()});
    screens.displaysChanged();
    const DisplayKey aloneB = screens.displayKey(screenOf(screens, 2));
    ASSERT_EQ(aloneB.stableIdentifier, QStringLiteral("1552-41186-7"));
    EXPECT_EQ(readAll(defaults, aloneB), right);

    // What is changed while alone is what is read back, and goes with the display when its
    // twin returns.
    const PerDisplay changed{DockPosition::bottom, true, QStringLiteral("alone-profile"), 55};
    writeAll(defaults, aloneB, changed);
    EXPECT_EQ(readAll(defaults, aloneB), changed);
    sim.desktop().setDisplays({twinA(), twinB()});
    screens.displaysChanged();
    EXPECT_EQ(readAll(defaults, screens.displayKey(screenOf(screens, 2))), changed);
    EXPECT_EQ(readAll(defaults, screens.displayKey(screenOf(screens, 1))), left);

    // B goes: A, alone, finds its own settings, not B's.
    sim.desktop().setDisplays({twinA()});
    screens.displaysChanged();
    EXPECT_EQ(readAll(defaults, screens.displayKey(screenOf(screens, 1))), left);
}

TEST(StableDisplayIdentifier, SettingsStoredWhileAloneApplyWhenATwinArrives) {
    platform::test::SimScope sim(withDisplays({twinA()}));
    const Defaults defaults(sim.platform().defaults().standard());
    ScreenFunctionsState memory;
    const ScreenFunctions screens(sim.platform().screens(), memory);
    const PerDisplay alone{DockPosition::right, false, QStringLiteral("p"), 12};
    writeAll(defaults, screens.displayKey(screenOf(screens, 1)), alone);
    sim.desktop().setDisplays({twinA(), twinB()});
    screens.displaysChanged();
    const DisplayKey a = screens.displayKey(screenOf(screens, 1));
    ASSERT_EQ(a.stableIdentifier, QStringLiteral("1552-41186-") + kUuidA);
    EXPECT_EQ(readAll(defaults, a), alone);
    // The dock-enabled rule of the screen coordinator reads the same entry.
    const ScreenIdentity identity{a.stableIdentifier, 1, a.lookUpForms};
    EXPECT_FALSE(isDockEnabledOnScreen(identity, identity, DockScreenMode::allScreens,
                                       defaults.get(SettingsKeys::displayDockEnabledMapping())));
}

// Counts the window-server queries behind an identifier.
class CountingScreens final : public platform::Screens {
public:
    explicit CountingScreens(platform::Screens& inner) : inner_(inner) {}
    int vendorQueries = 0;

    QList<platform::Screen> screens() override { return inner_.screens(); }
    std::optional<platform::Screen> mainScreen() override { return inner_.mainScreen(); }
    quint32 mainDisplayID() override { return inner_.mainDisplayID(); }
    QRectF displayBounds(quint32 d) override { return inner_.displayBounds(d); }
    quint32 vendorNumber(quint32 d) override {
        ++vendorQueries;
        return inner_.vendorNumber(d);
    }
    quint32 modelNumber(quint32 d) override { return inner_.modelNumber(d); }
    quint32 serialNumber(quint32 d) override { return inner_.serialNumber(d); }
    std::optional<QString> displayUUID(quint32 d) override { return inner_.displayUUID(d); }
    std::pair<platform::CGError, QList<quint32>> displaysWithRect(const QRectF& r, quint32 m) override {
        return inner_.displaysWithRect(r, m);
    }
    platform::Subscription onParametersChanged(platform::Queue& q, platform::Cb<> cb) override {
        return inner_.onParametersChanged(q, std::move(cb));
    }

private:
    platform::Screens& inner_;
};

TEST(StableDisplayIdentifier, IsWorkedOutOncePerScreenObjectAndDisplayChange) {
    platform::test::SimScope sim(withDisplays({twinA()}));
    CountingScreens counting(sim.platform().screens());
    ScreenFunctionsState memory;
    const ScreenFunctions screens(counting, memory);
    const platform::Screen screen = screens.screens().at(0);
    const QString first = screens.stableIdentifier(screen);
    const int queries = counting.vendorQueries;
    EXPECT_GT(queries, 0);
    EXPECT_EQ(ScreenFunctions(counting, memory).stableIdentifier(screen), first);
    EXPECT_EQ(counting.vendorQueries, queries) << "a second read, by any screen functions, uses the cache";
    screens.displaysChanged();
    EXPECT_EQ(screens.stableIdentifier(screen), first);
    EXPECT_GT(counting.vendorQueries, queries) << "worked out afresh after a display change";
}

TEST(ScreenHelpers, FrameBelowMenuBarPointLookUpAndTheLastScreenUnderThePointer) {
    platform::Screen screen;
    screen.frame = QRectF(0, 0, 1512, 982);
    screen.visibleFrame = QRectF(0, 70, 1512, 879);
    EXPECT_EQ(ScreenFunctions::frameBelowMenuBar(screen), QRectF(0, 0, 1512, 949));
    screen.visibleFrame = QRectF(0, 990, 1512, 10);  // nothing left below the menu bar
    EXPECT_EQ(ScreenFunctions::frameBelowMenuBar(screen).height(), 982);
    screen.visibleFrame = QRectF(0, -50, 1512, 10);
    EXPECT_EQ(ScreenFunctions::frameBelowMenuBar(screen).height(), 0);

    platform::test::SimScope sim(withDisplays({twinA(), twinB()}));
    ScreenFunctionsState memory;
    const ScreenFunctions screens(sim.platform().screens(), memory);
    EXPECT_FALSE(screens.screenContainingPoint({500, 800}).has_value()) << "the top edge is outside";
    EXPECT_TRUE(screens.screenContainingPoint({500, 799.5}).has_value());
    const PointerState at{[] { return QPointF(1500, 400); }, {}};
    const platform::Screen found = screens.screenUnderMouse(at);
    EXPECT_EQ(ScreenFunctions::displayID(found), 2u);
    sim.desktop().setDisplays({});
    EXPECT_EQ(screens.screenUnderMouse(at), found) << "with no screens, the one found last";
}

}  // namespace
