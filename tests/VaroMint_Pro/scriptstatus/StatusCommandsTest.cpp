#include "RenamedScreens.h"
#include "ScriptFailure.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/core/Platform.h"
#include "Quellarix/Quellarix.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/scripting/ScriptCommandTable.h"
#include "VaroMint_Pro/scripting/ScriptCommands.h"
#include "VaroMint_Pro/scripting/StatusScriptCommands.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Qt::StringLiterals;
using varomint::AutomationCommandError;
using varomint::DockPosition;
using varomint::DockProfile;
using varomint::DockProfileManager;
using varomint::ScriptAnswer;
using scriptstatus_test::expectFailure;
using scriptstatus_test::Kind;
namespace K = varomint::SettingsKeys;

const QString kMain = u"10-20-1"_s;
const QString kSide = u"10-20-2"_s;

QJsonObject json(const ScriptAnswer& answer) {
    EXPECT_TRUE(answer) << answer.error().message.toStdString();
    return answer ? QJsonDocument::fromJson(answer->toUtf8()).object() : QJsonObject();
}

DockProfile profile(const QString& id, const QString& name, bool enabled = true) {
    DockProfile p(id, name, varomint::DockConfiguration{});
    p.isEnabled = enabled;
    return p;
}

// Two displays ("10-20-1", the main one, and "10-20-2"), four profiles with "gaming" disabled
// and stored as the active one, the side display showing "work" at its own left edge.
class StatusCommandsTest : public ::testing::Test {
protected:
    StatusCommandsTest() : sim(scriptstatus_test::displays(2)) {
        settings().set(K::dockProfiles(), {profile(u"default"_s, u"Home"_s), profile(u"work"_s, u"Work"_s),
                                           profile(u"gaming"_s, u"Gaming"_s, false), profile(u"travel"_s, u"Trävel"_s)});
        settings().set(K::activeProfileId(), u"gaming"_s);
        settings().set(K::displayProfileMapping(), {{kSide, u"work"_s}});
        settings().set(K::displayDockPositionMapping(), {{kSide, DockPosition::left}});
        settings().set(K::dockPosition(), DockPosition::bottom);
    }

    static const varomint::Defaults& settings() { return varomint::Defaults::standard(); }

    // Every setting the commands may write, to show that a failed command wrote none.
    struct Written {
        QString activeProfileId;
        QMap<QString, QString> profiles;
        DockPosition edge;
        QMap<QString, DockPosition> edges;
        bool operator==(const Written&) const = default;
    };
    static Written written() {
        return {settings().get(K::activeProfileId()), settings().get(K::displayProfileMapping()),
                settings().get(K::dockPosition()), settings().get(K::displayDockPositionMapping())};
    }

    // Made on first use, as the program reads the settings the fixture stored.
    varomint::DockProfileManager& profiles() {
        if (!profiles_)
            profiles_.emplace(varomint::Defaults::standard(),
                              DockProfileManager::displaysOf(varomint::ScreenFunctions(sim.platform().screens(), screenMemory)));
        return *profiles_;
    }

    platform::test::SimScope sim;
    varomint::ScreenFunctionsState screenMemory;
    std::optional<varomint::DockProfileManager> profiles_;
};

TEST_F(StatusCommandsTest, GetStatusReportsTheProfilesInUseAndEveryScreen) {
    sim.bundles().setMainBundle(platform::Bundle(u"/opt/varomint"_s, {{u"CFBundleIdentifier"_s, u"com.varomintpro.VaroMintPro"_s}}));
    settings().set(K::hasCompletedOnboarding(), true);
    settings().set(K::dockPosition(), DockPosition::top);
    // The stored active profile is disabled: "default" is the one in use.
    EXPECT_EQ(*varomint::getStatusCommand(profiles(), screenMemory, nullptr),
              uR"({"activeProfile":{"enabled":true,"icon":"square.grid.2x2","id":"default","isDefault":true,"name":"Home","pinnedItemCount":0},)"
              uR"("app":{"bundleIdentifier":"com.varomintpro.VaroMintPro","name":"VaroMint Pro","version":""},)"
              uR"("dockRunning":false,"onboardingComplete":true,"screens":[)"
              uR"({"dockPosition":"bottom","id":"10-20-1","name":"Display 1","profileId":"default","profileName":"Home"},)"
              uR"({"dockPosition":"left","id":"10-20-2","name":"Display 2","profileId":"work","profileName":"Work"}]})"_s);

    sim.bundles().setMainBundle(platform::Bundle(
        u"/opt/varomint"_s, {{u"CFBundleDisplayName"_s, u"VaroMint Pro β"_s}, {u"CFBundleShortVersionString"_s, u"2.4.1"_s}}));
    EXPECT_EQ(json(varomint::getStatusCommand(profiles(), screenMemory, nullptr))[u"app"_s].toObject(),
              (QJsonObject{{u"name"_s, u"VaroMint Pro β"_s}, {u"bundleIdentifier"_s, u""_s}, {u"version"_s, u"2.4.1"_s}}));

    sim.bundles().setMainBundle(platform::Bundle(u"/opt/varomint"_s, {{u"CFBundleDisplayName"_s, 7}}));
    EXPECT_EQ(json(varomint::getStatusCommand(profiles(), screenMemory, nullptr))[u"app"_s][u"name"_s], u"VaroMint Pro"_s) << "only a text counts";
}

TEST_F(StatusCommandsTest, ListProfilesKeepsTheStoredActiveIdAndDisabledProfiles) {
    EXPECT_EQ(*varomint::listProfilesCommand(profiles()),
              uR"({"activeProfileId":"gaming","profiles":[)"
              uR"({"enabled":true,"icon":"square.grid.2x2","id":"default","isDefault":true,"name":"Home","pinnedItemCount":0},)"
              uR"({"enabled":true,"icon":"square.grid.2x2","id":"work","isDefault":false,"name":"Work","pinnedItemCount":0},)"
              uR"({"enabled":false,"icon":"square.grid.2x2","id":"gaming","isDefault":false,"name":"Gaming","pinnedItemCount":0},)"
              uR"({"enabled":true,"icon":"square.grid.2x2","id":"travel","isDefault":false,"name":"Trävel","pinnedItemCount":0}]})"_s);
}

// An active id naming no profile any more: listed as stored, while status shows the one in use.
TEST(StatusCommandsDeletedProfile, ListProfilesKeepsAnActiveIdWithoutProfile) {
    platform::test::SimScope sim(scriptstatus_test::displays(1));
    const varomint::Defaults& settings = varomint::Defaults::standard();
    settings.set(K::dockProfiles(), {profile(u"p1"_s, u"Off"_s, false), profile(u"p2"_s, u"Music"_s)});
    settings.set(K::activeProfileId(), u"removed"_s);
    DockProfileManager profiles(varomint::Defaults::standard());
    varomint::ScreenFunctionsState screenMemory;
    EXPECT_EQ(json(varomint::listProfilesCommand(profiles))[u"activeProfileId"_s], u"removed"_s);
    const QJsonObject status = json(varomint::getStatusCommand(profiles, screenMemory, nullptr));
    EXPECT_EQ(status[u"activeProfile"_s][u"id"_s], u"p2"_s) << "the first enabled profile, without a \"default\"";
    EXPECT_EQ(status[u"screens"_s][0][u"profileId"_s], u"p2"_s);
}

TEST_F(StatusCommandsTest, SwitchProfileShowsTheProfileOnEveryDisplay) {
    const std::pair<QString, QString> cases[] = {
        {u"travel"_s, u"travel"_s},
        {u" Work\n"_s, u"work"_s},  // trimmed
        {u"TRAVEL"_s, u"travel"_s},  // the loose name; ids compare exactly
        {u"home"_s, u"default"_s},
    };
    for (const auto& [text, id] : cases) {
        const QJsonObject answer = json(varomint::switchProfileCommand(profiles(), text, nullptr));
        EXPECT_EQ(answer[u"command"_s], u"switch profile"_s);
        EXPECT_EQ(answer[u"status"_s], u"ok"_s);
        EXPECT_EQ(answer[u"profile"_s][u"id"_s], id) << text.toStdString();
        EXPECT_EQ(answer[u"dockRunning"_s], false);
        EXPECT_EQ(answer[u"displayCount"_s], 2);
        EXPECT_EQ(settings().get(K::activeProfileId()), id);
        EXPECT_EQ(settings().get(K::displayProfileMapping()), (QMap<QString, QString>{{kMain, id}, {kSide, id}}));
        EXPECT_EQ(profiles().activeProfile().id, id);
    }
}

TEST_F(StatusCommandsTest, SwitchProfileFailsBeforeChangingAnything) {
    settings().set(K::dockProfiles(), {profile(u"default"_s, u"Home"_s), profile(u"p1"_s, u"Focus"_s),
                                       profile(u"p2"_s, u"focus"_s), profile(u"gaming"_s, u"Gaming"_s, false)});
    const Written before = written();
    const scriptstatus_test::RefusedText cases[] = {
        {u" \t\n"_s, Kind::invalidParameter, u"switch profile requires a profile name or id."_s},
        {u"gaming"_s, Kind::commandFailed, u"Profile \"Gaming\" exists but is disabled."_s},
        {u"FOCUS"_s, Kind::ambiguous,
         u"Multiple profiles match \"FOCUS\". Use the exact profile name or a profile id from list profiles."_s},
        {u"  Chess "_s, Kind::notFound, u"No VaroMint Pro profile named \"Chess\"."_s},
    };
    for (const auto& c : cases) {
        expectFailure(varomint::switchProfileCommand(profiles(), c.text, nullptr), c.kind, c.message, c.text.toStdString());
        EXPECT_EQ(written(), before) << c.text.toStdString();
    }
    EXPECT_EQ(json(varomint::switchProfileCommand(profiles(), u"focus"_s, nullptr))[u"profile"_s][u"id"_s], u"p2"_s)
        << "the exact name wins over the other loose match";
}

TEST_F(StatusCommandsTest, SetDockPositionForAllDisplaysKeepsTheirOwnEdges) {
    const std::pair<QString, QString> cases[] = {
        {u"right"_s, u"right"_s},
        {u"  LEFT\n"_s, u"left"_s},
        {u"Bottom"_s, u"bottom"_s},
    };
    for (const auto& [text, edge] : cases) {
        settings().set(K::dockPosition(), DockPosition::top);
        EXPECT_EQ(*varomint::setDockPositionCommand(text, u" \n"_s, screenMemory, nullptr),  // a blank display is no display
                  uR"({"command":"set dock position","dockPosition":")"_s + edge +
                      uR"(","screens":[{"dockPosition":")"_s + edge +
                      uR"(","id":"10-20-1","name":"Display 1"},{"dockPosition":"left","id":"10-20-2","name":"Display 2"}],"status":"ok"})"_s)
            << text.toStdString();
        EXPECT_EQ(varomint::toRaw(settings().get(K::dockPosition())), edge);
        EXPECT_EQ(settings().get(K::displayDockPositionMapping()), (QMap<QString, DockPosition>{{kSide, DockPosition::left}}));
    }
}

TEST_F(StatusCommandsTest, SetDockPositionForOneDisplaySetsOrClearsItsOwnEdge) {
    settings().set(K::dockPosition(), DockPosition::right);
    struct Case {
        QString edge;
        QString display;
        QJsonObject answer;
        QMap<QString, DockPosition> edges;
    };
    const QJsonObject main{{u"id"_s, kMain}, {u"name"_s, u"Display 1"_s}};
    const QJsonObject side{{u"id"_s, kSide}, {u"name"_s, u"Display 2"_s}};
    const Case cases[] = {
        {u"left"_s, u" Main "_s, {{u"display"_s, main}, {u"dockPosition"_s, u"left"_s}, {u"overrideCleared"_s, false}},
         {{kMain, DockPosition::left}, {kSide, DockPosition::left}}},
        {u"Global"_s, kMain, {{u"display"_s, main}, {u"dockPosition"_s, u"right"_s}, {u"overrideCleared"_s, true}},
         {{kSide, DockPosition::left}}},
        // Clearing an edge the display does not have is no failure.
        {u"default"_s, u"display 1"_s, {{u"display"_s, main}, {u"dockPosition"_s, u"right"_s}, {u"overrideCleared"_s, true}},
         {{kSide, DockPosition::left}}},
        {u"bottom"_s, u"DISPLAY 2"_s, {{u"display"_s, side}, {u"dockPosition"_s, u"bottom"_s}, {u"overrideCleared"_s, false}},
         {{kSide, DockPosition::bottom}}},
        {u"global"_s, kSide, {{u"display"_s, side}, {u"dockPosition"_s, u"right"_s}, {u"overrideCleared"_s, true}}, {}},
    };
    for (const Case& c : cases) {
        QJsonObject expected = c.answer;
        expected.insert(u"command"_s, u"set dock position"_s);
        expected.insert(u"status"_s, u"ok"_s);
        EXPECT_EQ(json(varomint::setDockPositionCommand(c.edge, c.display, screenMemory, nullptr)), expected)
            << c.edge.toStdString() << " for " << c.display.toStdString();
        EXPECT_EQ(settings().get(K::displayDockPositionMapping()), c.edges);
        EXPECT_EQ(settings().get(K::dockPosition()), DockPosition::right) << "the global edge stays";
    }
}

TEST_F(StatusCommandsTest, SetDockPositionRefusesBeforeWritingAnything) {
    const Written before = written();
    struct Case {
        QString edge;
        std::optional<QString> display;
        Kind kind;
        QString message;
    };
    const QString top = u"The top dock position is not supported. Use bottom, left, or right."_s;
    const Case cases[] = {
        {u"top"_s, {}, Kind::invalidParameter, top},
        {u" TOP "_s, kSide, Kind::invalidParameter, top},
        {u" Middle\n"_s, {}, Kind::invalidParameter, u"Unknown dock position \" Middle\n\". Use bottom, left, or right."_s},
        {u""_s, kSide, Kind::invalidParameter, u"Unknown dock position \"\". Use bottom, left, or right."_s},
        {u" Default"_s, {}, Kind::invalidParameter,
         u"\" Default\" only applies with a for display parameter. Use bottom, left, or right for the global position."_s},
        {u"global"_s, u"  "_s, Kind::invalidParameter,
         u"\"global\" only applies with a for display parameter. Use bottom, left, or right for the global position."_s},
        {u"left"_s, u"Projector"_s, Kind::notFound, u"No connected display named \"Projector\". Use get status to list displays."_s},
        {u"global"_s, u"10-20-9"_s, Kind::notFound, u"No connected display named \"10-20-9\". Use get status to list displays."_s},
    };
    for (const Case& c : cases) {
        const std::string label = c.edge.toStdString() + " for " + c.display.value_or(u"(none)"_s).toStdString();
        expectFailure(varomint::setDockPositionCommand(c.edge, c.display, screenMemory, nullptr), c.kind, c.message, label);
        EXPECT_EQ(written(), before) << label;
    }
}

// A display's edge may be stored under its other form (its UUID form, written while a twin of
// the same kind was connected), which the dock applies first: setting and clearing reach it.
TEST(StatusCommandsTwinForms, SetDockPositionReachesTheEntryTheDockApplies) {
    platform::sim::Scenario scenario = scriptstatus_test::displays(1);
    scenario.displays[0].uuid = u"5a0e1c2d-0000-4000-8000-00000000abcd"_s;
    platform::test::SimScope sim(scenario);
    varomint::ScreenFunctionsState screenMemory;
    const varomint::Defaults& settings = varomint::Defaults::standard();
    const QString uuidForm = u"10-20-5A0E1C2D-0000-4000-8000-00000000ABCD"_s;
    settings.set(K::dockPosition(), DockPosition::bottom);
    settings.set(K::displayDockPositionMapping(), {{uuidForm, DockPosition::right}});
    DockProfileManager profiles(varomint::Defaults::standard());
    ASSERT_EQ(json(varomint::getStatusCommand(profiles, screenMemory, nullptr))[u"screens"_s][0][u"dockPosition"_s], u"right"_s);

    EXPECT_EQ(json(varomint::setDockPositionCommand(u"left"_s, u"main"_s, screenMemory, nullptr))[u"dockPosition"_s], u"left"_s);
    EXPECT_EQ(json(varomint::getStatusCommand(profiles, screenMemory, nullptr))[u"screens"_s][0][u"dockPosition"_s], u"left"_s);

    const QJsonObject cleared = json(varomint::setDockPositionCommand(u"default"_s, u"main"_s, screenMemory, nullptr));
    EXPECT_EQ(cleared[u"dockPosition"_s], u"bottom"_s);
    EXPECT_EQ(cleared[u"overrideCleared"_s], true);
    EXPECT_TRUE(settings.get(K::displayDockPositionMapping()).isEmpty());
}

// The command objects read their arguments as the table declares them before the bodies run.
TEST_F(StatusCommandsTest, CommandObjectsReadTheirArgumentsByTheTablesKeys) {
    const std::shared_ptr<quellarix::Quellarix> facade = quellarix::Quellarix::create(sim.platform());
    const auto command = [this, &facade](const QString& method, const QVariant& direct,
                                         std::optional<QVariantMap> named = {}) {
        std::unique_ptr<varomint::ScriptCommand> made =
            varomint::makeScriptCommand(*varomint::scriptCommandForMethod(method), nullptr, profiles(), *facade, screenMemory);
        made->setDirectParameter(direct);
        made->setEvaluatedArguments(std::move(named));
        return made;
    };
    for (const QString& key : {u"forDisplay"_s, u"for display"_s, u"display"_s, u"for"_s, u"FOR DISPLAY"_s}) {
        const auto set = command(u"SetDockPosition"_s, u"right"_s, QVariantMap{{key, kMain}});
        const std::optional<QString> answer = set->performDefaultImplementation();
        ASSERT_TRUE(answer) << key.toStdString() << ": " << set->scriptErrorString().toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(answer->toUtf8())[u"display"_s][u"id"_s], kMain) << key.toStdString();
    }

    const struct {
        QString method;
        QVariant direct;
        int number;
        QString message;
    } failures[] = {
        {u"SwitchProfile"_s, QVariant(), -1700, u"switch profile requires a profile name or id."_s},
        {u"SwitchProfile"_s, QVariant(3), -1700, u"switch profile requires a profile name or id."_s},
        {u"SwitchProfile"_s, u"gaming"_s, -10000, u"Profile \"Gaming\" exists but is disabled."_s},
        {u"SwitchProfile"_s, u"chess"_s, -1728, u"No VaroMint Pro profile named \"chess\"."_s},
        {u"SetDockPosition"_s, QVariant(), -1700, u"set dock position requires \"bottom\", \"left\", or \"right\"."_s},
    };
    for (const auto& f : failures) {
        const auto made = command(f.method, f.direct);
        EXPECT_EQ(made->performDefaultImplementation(), std::nullopt) << f.message.toStdString();
        EXPECT_EQ(made->scriptErrorNumber(), f.number) << f.message.toStdString();
        EXPECT_EQ(made->scriptErrorString(), f.message);
    }
    EXPECT_TRUE(command(u"GetStatus"_s, QVariant(u"ignored"_s))->performDefaultImplementation());
    EXPECT_TRUE(command(u"ListProfiles"_s, QVariant())->performDefaultImplementation());
}

}  // namespace
