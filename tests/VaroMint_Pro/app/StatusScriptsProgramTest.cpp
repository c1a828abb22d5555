#include "ScriptProgramFixture.h"

#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/DebugModeObservation.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "Platform/files/Locations.h"

namespace {

using namespace Qt::StringLiterals;
namespace K = varomint::SettingsKeys;
using varomint::DockPosition;

const QString kMain = u"1552-41186-11"_s;  // display 1, 1440 x 900
const QString kSide = u"7789-30001-22"_s;  // display 2, 1920 x 1080 to its right

// The desk with four profiles: "home" (active, Mail), "work" (Safari), "Focus" and "focus"
// (Finder), and "gaming", which is disabled.
class StatusScriptsProgramTest : public ScriptProgramTest {
protected:
    StatusScriptsProgramTest() {
        varomint::DockProfile gaming = profile("gaming");
        gaming.name = u"Gaming"_s;
        gaming.isEnabled = false;
        varomint::DockProfile focus = profile("focus-1", {app("com.apple.finder", "Finder")});
        focus.name = u"Focus"_s;
        varomint::DockProfile quiet = profile("focus-2", {app("com.apple.finder", "Finder")});
        quiet.name = u"focus"_s;
        varomint::DockProfile work = profile("work", {app("com.apple.Safari", "Safari")});
        work.name = u"Work Mode"_s;
        set(K::dockProfiles(), {profile("home", {app("com.apple.mail", "Mail")}), work, focus, quiet, gaming});
        set(K::activeProfileId(), u"home"_s);
    }

    QJsonObject object(const Answer& answer) {
        EXPECT_TRUE(answer.ok) << answer.errorName.toStdString() << ": " << answer.message.toStdString();
        return answer.json().toObject();
    }

    // The bundle identifiers of the pinned applications a display's dock shows.
    QStringList pinnedApps(const QString& display) {
        sim.processQtEvents();  // tiles of the last profile go a turn after it
        QStringList out;
        varomint::DockContainerView* c = container(display);
        if (!c) return out;
        for (const auto* tile : c->findChildren<varomint::AppStateIconView*>())
            if (tile->fields().state.pinnedItem && tile->isVisibleTo(c)) out.append(tile->fields().state.bundleIdentifier);
        return out;
    }

    // The debug log, on from the start, as main() runs it.
    void startLog() {
        set(K::debugModeEnabled(), true);
        log.install();
        varomint::startDebugModeObservation(log);
        log.beginSession();
    }
    // The lines logged so far, without their time stamps.
    QStringList loggedLines() {
        settle();
        log.flushAndSync();
        QFile file(sim.platform().locations().temporary().value_or(QString()) + u"/VaroMintPro-Debug.log"_s);
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList lines;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (line.startsWith(u'[')) lines.append(line.section(u"] "_s, 1));
        return lines;
    }

    // The edge of the display that its dock window stands along, from the window's frame.
    QString dockEdge(quint32 display) {
        varomint::ScreenCoordinator* coordinator = delegate->windowsManager();
        varomint::DockWindow* window = coordinator ? coordinator->window(display) : nullptr;
        if (!window) return u"no window"_s;
        const QRectF frame = window->frame();
        QRectF screen;
        for (const platform::Screen& s : sim.platform().screens().screens())
            if (s.displayNumber == display) screen = s.frame;
        if (frame.height() > frame.width()) {
            if (qAbs(frame.left() - screen.left()) < 1) return u"left"_s;
            if (qAbs(frame.right() - screen.right()) < 1) return u"right"_s;
        } else if (qAbs(frame.top() - screen.top()) < 1) {
            return u"bottom"_s;  // screen coordinates grow upward: top() is the lowest line
        }
        return u"elsewhere"_s;
    }

    varomint::DebugLog log{sim.platform()};
};

TEST_F(StatusScriptsProgramTest, GetStatusBeforeAndAfterTheDockStarts) {
    set(K::hasCompletedOnboarding(), false);
    set(K::displayDockPositionMapping(), {{kSide, DockPosition::right}});
    launch();  // this build has no set-up page to finish: the dock starts at once
    delegate->stopDock();

    const QJsonObject before = object(call(u"GetStatus"_s));
    EXPECT_EQ(before[u"dockRunning"_s], false);
    EXPECT_EQ(before[u"onboardingComplete"_s], false);
    EXPECT_EQ(before[u"activeProfile"_s][u"id"_s], u"home"_s);
    EXPECT_EQ(before[u"app"_s][u"bundleIdentifier"_s], u"com.varomintpro.VaroMintPro"_s);
    EXPECT_EQ(before[u"screens"_s].toArray(),
              (QJsonArray{QJsonObject{{u"id"_s, kMain}, {u"name"_s, u"Display 1"_s}, {u"profileId"_s, u"home"_s},
                                      {u"profileName"_s, u"home"_s}, {u"dockPosition"_s, u"bottom"_s}},
                          QJsonObject{{u"id"_s, kSide}, {u"name"_s, u"Display 2"_s}, {u"profileId"_s, u"home"_s},
                                      {u"profileName"_s, u"home"_s}, {u"dockPosition"_s, u"right"_s}}}));

    set(K::hasCompletedOnboarding(), true);
    delegate->startDock();
    settle();
    const QJsonObject after = object(call(u"GetStatus"_s));
    EXPECT_EQ(after[u"dockRunning"_s], true);
    EXPECT_EQ(after[u"onboardingComplete"_s], true);
    EXPECT_EQ(after[u"screens"_s], before[u"screens"_s]);
}

TEST_F(StatusScriptsProgramTest, ListProfilesShowsEveryProfileInStoredOrder) {
    launch();
    const Answer answer = call(u"ListProfiles"_s);
    ASSERT_TRUE(answer.ok) << answer.message.toStdString();
    EXPECT_EQ(answer.text,
              uR"({"activeProfileId":"home","profiles":[)"
              uR"({"enabled":true,"icon":"square.grid.2x2","id":"home","isDefault":false,"name":"home","pinnedItemCount":1},)"
              uR"({"enabled":true,"icon":"square.grid.2x2","id":"work","isDefault":false,"name":"Work Mode","pinnedItemCount":1},)"
              uR"({"enabled":true,"icon":"square.grid.2x2","id":"focus-1","isDefault":false,"name":"Focus","pinnedItemCount":1},)"
              uR"({"enabled":true,"icon":"square.grid.2x2","id":"focus-2","isDefault":false,"name":"focus","pinnedItemCount":1},)"
              uR"({"enabled":false,"icon":"square.grid.2x2","id":"gaming","isDefault":false,"name":"Gaming","pinnedItemCount":0}]})"_s);
}

TEST_F(StatusScriptsProgramTest, SwitchProfileShowsItOnEveryDock) {
    launch();
    ASSERT_EQ(pinnedApps(kMain), QStringList{u"com.apple.mail"_s});
    struct Case {
        QString text;
        QString id;          // empty: the switch fails
        QStringList pinned;  // what both docks show afterwards
        QString errorName;
        QString message;
    };
    const Case cases[] = {
        {u"work"_s, u"work"_s, {u"com.apple.Safari"_s}, {}, {}},
        {u"home"_s, u"home"_s, {u"com.apple.mail"_s}, {}, {}},
        {u"  Work Mode\n"_s, u"work"_s, {u"com.apple.Safari"_s}, {}, {}},
        {u"focus"_s, u"focus-2"_s, {u"com.apple.finder"_s}, {}, {}},  // exact, though "Focus" matches loosely
        {u"wörk mode"_s, u"work"_s, {u"com.apple.Safari"_s}, {}, {}},
        {u"FOCUS"_s, {}, {u"com.apple.Safari"_s}, errorName(u"CommandFailed"_s),
         u"Multiple profiles match \"FOCUS\". Use the exact profile name or a profile id from list profiles."_s},
        {u"Gaming"_s, {}, {u"com.apple.Safari"_s}, errorName(u"CommandFailed"_s), u"Profile \"Gaming\" exists but is disabled."_s},
        {u"chess"_s, {}, {u"com.apple.Safari"_s}, errorName(u"NotFound"_s), u"No VaroMint Pro profile named \"chess\"."_s},
        {u" "_s, {}, {u"com.apple.Safari"_s}, errorName(u"InvalidParameter"_s), u"switch profile requires a profile name or id."_s},
    };
    for (const Case& c : cases) {
        const Answer answer = call(u"SwitchProfile"_s, {value(c.text)});
        settle();
        if (c.id.isEmpty()) {
            EXPECT_FALSE(answer.ok) << c.text.toStdString();
            EXPECT_EQ(answer.errorName, c.errorName) << c.text.toStdString();
            EXPECT_EQ(answer.message, c.message);
            EXPECT_EQ(get(K::activeProfileId()), u"work"_s) << c.text.toStdString() << " switched nothing";
        } else {
            const QJsonObject json = object(answer);
            EXPECT_EQ(json[u"command"_s], u"switch profile"_s);
            EXPECT_EQ(json[u"profile"_s][u"id"_s], c.id) << c.text.toStdString();
            EXPECT_EQ(json[u"dockRunning"_s], true);
            EXPECT_EQ(json[u"displayCount"_s], 2);
        }
        EXPECT_EQ(pinnedApps(kMain), c.pinned) << c.text.toStdString();
        EXPECT_EQ(pinnedApps(kSide), c.pinned) << c.text.toStdString();
    }
}

TEST_F(StatusScriptsProgramTest, SetDockPositionMovesTheRunningDock) {
    startLog();
    launch();
    ASSERT_EQ(dockEdge(1), u"bottom"_s);
    ASSERT_EQ(dockEdge(2), u"bottom"_s);
    struct Case {
        QString edge;
        std::optional<QString> display;  // under the key "for display"
        QString main;                    // the edges the two docks stand along afterwards
        QString side;
        QJsonObject fields;              // of the answer, without "command" and "status"
    };
    const auto screens = [](const QString& main, const QString& side) {
        return QJsonArray{QJsonObject{{u"id"_s, kMain}, {u"name"_s, u"Display 1"_s}, {u"dockPosition"_s, main}},
                          QJsonObject{{u"id"_s, kSide}, {u"name"_s, u"Display 2"_s}, {u"dockPosition"_s, side}}};
    };
    const auto display = [](const QString& id, const QString& name) {
        return QJsonObject{{u"id"_s, id}, {u"name"_s, name}};
    };
    const Case cases[] = {
        {u"left"_s, {}, u"left"_s, u"left"_s, {{u"dockPosition"_s, u"left"_s}, {u"screens"_s, screens(u"left"_s, u"left"_s)}}},
        {u"Right"_s, u"Main"_s, u"right"_s, u"left"_s,
         {{u"display"_s, display(kMain, u"Display 1"_s)}, {u"dockPosition"_s, u"right"_s}, {u"overrideCleared"_s, false}}},
        {u" BOTTOM "_s, u""_s, u"right"_s, u"bottom"_s,
         {{u"dockPosition"_s, u"bottom"_s}, {u"screens"_s, screens(u"right"_s, u"bottom"_s)}}},
        {u"right"_s, kSide, u"right"_s, u"right"_s,
         {{u"display"_s, display(kSide, u"Display 2"_s)}, {u"dockPosition"_s, u"right"_s}, {u"overrideCleared"_s, false}}},
        {u"global"_s, u"display 1"_s, u"bottom"_s, u"right"_s,
         {{u"display"_s, display(kMain, u"Display 1"_s)}, {u"dockPosition"_s, u"bottom"_s}, {u"overrideCleared"_s, true}}},
        {u"default"_s, kSide, u"bottom"_s, u"bottom"_s,
         {{u"display"_s, display(kSide, u"Display 2"_s)}, {u"dockPosition"_s, u"bottom"_s}, {u"overrideCleared"_s, true}}},
    };
    for (const Case& c : cases) {
        const std::string label = c.edge.toStdString() + " for " + c.display.value_or(u"(all)"_s).toStdString();
        const qsizetype logged = loggedLines().size();
        QVariantMap arguments;
        if (c.display) arguments.insert(u"for display"_s, *c.display);
        QJsonObject expected = c.fields;
        expected.insert(u"command"_s, u"set dock position"_s);
        expected.insert(u"status"_s, u"ok"_s);
        EXPECT_EQ(object(call(u"SetDockPosition"_s, {value(c.edge), named(arguments)})), expected) << label;
        const QStringList lines = loggedLines().mid(logged);
        const qsizetype rebuild = lines.indexOf(u"[Screen] rebuildWindows - triggered by settings change"_s);
        EXPECT_GE(rebuild, 0) << label;
        EXPECT_TRUE(lines.mid(rebuild).contains(u"[Screen] teardownWindows - closing 2 windows"_s)) << label;
        EXPECT_EQ(dockEdge(1), c.main) << label;
        EXPECT_EQ(dockEdge(2), c.side) << label;
    }
}

TEST_F(StatusScriptsProgramTest, SetDockPositionRefusalsLeaveTheDockWhereItIs) {
    set(K::dockPosition(), DockPosition::left);
    launch();
    const struct {
        QString edge;
        QVariantMap arguments;
        QString errorName;
        QString message;
    } cases[] = {
        {u"Top"_s, {}, u"InvalidParameter"_s, u"The top dock position is not supported. Use bottom, left, or right."_s},
        {u"Middle "_s, {{u"display"_s, kMain}}, u"InvalidParameter"_s,
         u"Unknown dock position \"Middle \". Use bottom, left, or right."_s},
        {u"default"_s, {}, u"InvalidParameter"_s,
         u"\"default\" only applies with a for display parameter. Use bottom, left, or right for the global position."_s},
        {u"right"_s, {{u"forDisplay"_s, u"Projector"_s}}, u"NotFound"_s,
         u"No connected display named \"Projector\". Use get status to list displays."_s},
    };
    for (const auto& c : cases) {
        const Answer answer = call(u"SetDockPosition"_s, {value(c.edge), named(c.arguments)});
        EXPECT_FALSE(answer.ok) << c.edge.toStdString();
        EXPECT_EQ(answer.errorName, errorName(c.errorName)) << c.edge.toStdString();
        EXPECT_EQ(answer.message, c.message);
        settle();
        EXPECT_EQ(get(K::dockPosition()), DockPosition::left);
        EXPECT_TRUE(get(K::displayDockPositionMapping()).isEmpty());
        EXPECT_EQ(dockEdge(1), u"left"_s);
    }
    const Answer none = call(u"SetDockPosition"_s, {value(3), named({})});
    EXPECT_EQ(none.errorName, errorName(u"InvalidParameter"_s));
    EXPECT_EQ(none.message, u"set dock position requires \"bottom\", \"left\", or \"right\"."_s);
}

}  // namespace
