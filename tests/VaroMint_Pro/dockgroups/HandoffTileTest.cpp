#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/groups/DockHandoffIcon.h"
#include "VaroMint_Pro/dock/groups/HandoffAppBundle.h"
#include "VaroMint_Pro/dock/groups/HandoffDeviceInfo.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/lists/DockIconListResolver.h"
#include "VaroMint_Pro/dock/view/lists/FacadeDockIconSources.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <gtest/gtest.h>

#include <chrono>

namespace dockgroups_test {
namespace {

using namespace std::chrono_literals;
using varomint::DockHandoffIcon;
using varomint::HandoffAppBundle;
using varomint::HandoffDeviceInfo;

TEST(HandoffDeviceInfoTest, TheStatusLabelGivesTheDevicesNameAndKind) {
    const QString none = HandoffDeviceInfo::kDefaultSymbol;
    struct Case {
        std::optional<QString> label;
        std::optional<QString> name;
        QString symbol;
    };
    const Case cases[] = {
        {"iPhone-15", "iPhone", "iphone"},
        {"com.apple.iPad-Pro", "iPad Pro", "ipad"},
        {"watch-5", "Apple Watch", "applewatch"},
        {"MacBookPro", "Macbookpro", "laptopcomputer"},
        {"my-mac-mini", "My Mac Mini", "laptopcomputer"},
        {"15", "15", none},  // a lone number is the name
        {"---", std::nullopt, none},
        {"com.apple.", std::nullopt, none},
        {"", std::nullopt, none},
        {std::nullopt, std::nullopt, none},
    };
    for (const Case& c : cases) {
        const HandoffDeviceInfo info = HandoffDeviceInfo::fromStatusLabel(c.label);
        EXPECT_EQ(info.name, c.name) << c.label.value_or("<none>").toStdString();
        EXPECT_EQ(info.symbol, c.symbol) << c.label.value_or("<none>").toStdString();
    }
}

TEST(HandoffAppBundleTest, ANameThatCouldLeaveTheApplicationsFoldersIsNeverJoinedIntoAPath) {
    QStringList asked;
    const auto exists = [&asked](const QString& path) {
        asked.append(path);
        return true;
    };
    const QStringList folders = HandoffAppBundle::candidateFolders(QStringLiteral("/home/ada"));
    for (const char* name : {"../../etc/Evil", "Safari/../../x", ".hidden", "..", "", "a/b"})
        EXPECT_FALSE(HandoffAppBundle::path(QString::fromLatin1(name), folders, exists)) << name;
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u' ').toStdString();

    // The first folder holding it, the last resort included.
    const auto onlyInCryptexes = [](const QString& path) {
        return path == QStringLiteral("/System/Cryptexes/App/System/Applications/Tips.app");
    };
    EXPECT_EQ(HandoffAppBundle::path(QStringLiteral("Tips"), folders, onlyInCryptexes),
              QStringLiteral("/System/Cryptexes/App/System/Applications/Tips.app"));
    EXPECT_EQ(HandoffAppBundle::path(QStringLiteral("Notes 2.0"), folders, exists),
              QStringLiteral("/Applications/Notes 2.0.app"));
}

// On the simulated desktop the system Dock offers Handoff items (an X11 desktop has none).
class HandoffTileTest : public ::testing::Test {
protected:
    HandoffTileTest() {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        facade().startTracking();
    }
    ~HandoffTileTest() override { windowLibrary.reset(); }
    using Quellarix = quellarix::Quellarix;
    Quellarix& facade() { return windowLibrary(); }

    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::DockProfileManager profiles{varomint::Defaults::standard()};
    varomint::FacadeDockIconSources sources{facade(), sim.platform(), profiles};
    varomint::DockIconListResolver resolver{sources};
};

TEST_F(HandoffTileTest, TheFirstItemBecomesTheTileAndAClickContinuesIt) {
    sim.desktop().addHandoffItem(QStringLiteral("Safari"), QStringLiteral("iPhone-15"));
    sim.desktop().addHandoffItem(QStringLiteral("Notes"), QStringLiteral("iPad"));
    sim.exec().advance(1s);
    const std::optional<varomint::HandoffActivity> activity = resolver.resolveHandoffActivity(true);
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->appName, "Safari");
    EXPECT_EQ(activity->deviceSymbol, "iphone");

    const auto fields = DockHandoffIcon::fields(*activity, {.appearance = {.iconSize = 50}});
    EXPECT_EQ(fields.id, "handoff-tile");
    EXPECT_EQ(fields.name, "Safari, from iPhone");
    EXPECT_EQ(DockHandoffIcon::tooltipText({.id = "h", .appName = "Notes"}), "Notes");
    const auto badge = DockHandoffIcon::badge(QRectF(0, 0, 50, 50), 50);
    EXPECT_EQ(badge.circle, QRectF(30, 30, 20, 20));
    EXPECT_EQ(badge.symbol, QRectF(36, 36, 8, 8));

    std::unique_ptr<varomint::DockIcon> tile(
        DockHandoffIcon::create(*activity, {.appearance = {.iconSize = 50}}, facade(), sim.exec().main(), {}));
    tile->inputs().onTap();
    sim.exec().runUntilIdle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("dock.handoffOpened")), 1);
}

}  // namespace
}  // namespace dockgroups_test
