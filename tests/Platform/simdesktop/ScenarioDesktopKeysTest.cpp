#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"

#include <gtest/gtest.h>

namespace {

using platform::sim::Desktop;
using platform::sim::Scenario;
using platform::sim::SelfState;

// Two displays; Mail (412) with windows 902 and 903, Notes (500) with 950.
QByteArray scenario(const char* extra, const char* window902 = "") {
    return QByteArray(R"({"format": "varomint-sim-scenario/1",
        "displays": [{"id": 1, "bounds": [0, 0, 1512, 982]}, {"id": 2, "bounds": [1512, 0, 1920, 1080]}],
        "applications": [
          {"pid": 412, "windows": [{"id": 902, "frame": [0, 0, 10, 10])") +
           window902 + R"(}, {"id": 903, "frame": [0, 0, 10, 10]}]},
          {"pid": 500, "policy": "accessory", "windows": [{"id": 950, "frame": [0, 0, 10, 10]}]}])" +
           (*extra ? QByteArray(", ") + extra : QByteArray()) + "}";
}

TEST(ScenarioDesktopKeys, FaultsNameTheirPath) {
    struct Case {
        QByteArray document;
        const char* message;
    };
    const Case cases[] = {
        {scenario(R"("spaces": [{"display": 3, "spaces": [{"id": 1}]}])"), "spaces[0].display: no display has the id 3"},
        {scenario(R"("spaces": [{"display": 1, "spaces": [{"id": 1}]}, {"display": 1, "spaces": [{"id": 2}]}])"),
         "spaces[1].display: display 1 is listed twice"},
        {scenario(R"("spaces": [{"spaces": [{"id": 1}]}])"), "spaces[0].display: missing"},
        {scenario(R"("spaces": [{"display": 1, "spaces": []}])"), "spaces[0].spaces: expected at least one space"},
        {scenario(R"("spaces": [{"display": 1, "current": 9, "spaces": [{"id": 1}]}])"),
         "spaces[0].current: space 9 is not one of this display's"},
        {scenario(R"("spaces": [{"display": 1, "spaces": [{"id": 1}]}, {"display": 2, "spaces": [{"id": 1}]}])"),
         "spaces[1].spaces[0].id: space 1 is listed twice"},
        {scenario(R"("spaces": [{"display": 1, "spaces": [{"id": 1, "name": "Work"}]}])"),
         "spaces[0].spaces[0].name: unknown key"},
        {scenario(R"("spaces": [{"display": 1, "spaces": [{"id": 1}]}])", R"(, "spaces": [1, 7])"),
         "applications[0].windows[0].spaces[1]: no space has the id 7"},
        {scenario(R"("windowOrder": [903, 5])"), "windowOrder[1]: no window has the id 5"},
        {scenario(R"("windowOrder": [903, 903])"), "windowOrder[1]: window 903 is listed twice"},
        {scenario(R"("frontmost": "Mail")"), "frontmost: expected an integer"},
        {scenario("", R"(, "alpha": 1.5)"), "applications[0].windows[0].alpha: expected a number from 0 to 1"},
        {scenario("", R"(, "closeButton": "no")"), "applications[0].windows[0].closeButton: expected true or false"},
        {scenario("", R"(, "minimizeButton": 0)"), "applications[0].windows[0].minimizeButton: expected true or false"},
    };
    for (const Case& c : cases) {
        const auto parsed = Scenario::parse(c.document);
        ASSERT_FALSE(parsed) << c.message;
        EXPECT_TRUE(parsed.error().startsWith(QString::fromUtf8(c.message))) << parsed.error().toStdString();
    }
}

struct Loaded {
    platform::VirtualClock clock;
    Desktop desktop{clock};
    QString error;

    explicit Loaded(const QByteArray& document) {
        const auto parsed = Scenario::parse(document);
        if (!parsed) {
            error = parsed.error();
            return;
        }
        if (auto loaded = desktop.load(*parsed, SelfState{777, {}, {}, {}}); !loaded) error = loaded.error();
    }
};

TEST(ScenarioDesktopKeys, GivenSpacesOrderAndWindowLooksAreLoaded) {
    Loaded l(scenario(R"("spaces": [{"display": 1, "current": 5, "spaces": [{"id": 1}, {"id": 5, "uuid": "U5", "type": 4}]}],
                         "frontmost": 500, "windowOrder": [950, 903])",
                      R"(, "spaces": [5], "alpha": 0.5, "closeButton": false, "minimizeButton": false)"));
    ASSERT_TRUE(l.error.isEmpty()) << l.error.toStdString();
    const Desktop& d = l.desktop;

    // Display 2 has no spaces given: it gets one, numbered after the highest given id.
    const auto spaces = d.spaces();
    ASSERT_EQ(spaces.size(), 2);
    EXPECT_EQ(spaces[0].current, 5u);
    EXPECT_EQ(spaces[0].spaces[1].uuid, QStringLiteral("U5"));
    EXPECT_EQ(spaces[0].spaces[1].type, 4);
    EXPECT_FALSE(spaces[0].spaces[0].uuid.isEmpty());
    EXPECT_EQ(spaces[1].display, 2u);
    ASSERT_EQ(spaces[1].spaces.size(), 1);
    EXPECT_EQ(spaces[1].spaces[0].id, 6u);
    EXPECT_EQ(d.currentSpaces(), (QList<quint64>{5, 6}));

    EXPECT_EQ(d.windowOrder(), (QList<quint32>{950, 903, 902}));
    EXPECT_EQ(d.frontmostPid(), 500);
    const auto w = d.window(902);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->alpha, 0.5);
    EXPECT_FALSE(w->hasCloseButton);
    EXPECT_FALSE(w->hasMinimizeButton);
    EXPECT_TRUE(d.isOnScreen(902));
}

TEST(ScenarioDesktopKeys, DefaultsGiveEachDisplayASpaceAndAFrontmostRegularApplication) {
    struct Case {
        const char* what;
        const char* extra;
        qint64 frontmost;
    };
    const Case cases[] = {
        {"the owner of the front window", "", 412},
        {"none when the front window's owner is not regular", R"("windowOrder": [950])", 0},
    };
    for (const Case& c : cases) {
        Loaded l(scenario(c.extra));
        ASSERT_TRUE(l.error.isEmpty()) << l.error.toStdString();
        EXPECT_EQ(l.desktop.frontmostPid(), c.frontmost) << c.what;
        EXPECT_EQ(l.desktop.currentSpaces(), (QList<quint64>{1, 2})) << c.what;
    }
}

TEST(ScenarioDesktopKeys, ElementIdsArePerProcessAndAHiddenApplicationShowsNothing) {
    Loaded l(QByteArray(R"({"format": "varomint-sim-scenario/1", "displays": [{"id": 1, "bounds": [0, 0, 800, 600]}],
        "applications": [{"pid": 412, "hidden": true, "windows": [{"id": 902, "frame": [0, 0, 10, 10]},
                                                                  {"id": 903, "frame": [0, 0, 10, 10]}]},
                         {"pid": 500, "windows": [{"id": 950, "frame": [0, 0, 10, 10]}]}]})"));
    ASSERT_TRUE(l.error.isEmpty()) << l.error.toStdString();
    const Desktop& d = l.desktop;
    EXPECT_TRUE(d.application(412)->hidden);
    EXPECT_FALSE(d.isOnScreen(902));
    EXPECT_TRUE(d.isOnScreen(950));
    EXPECT_EQ(d.window(902)->elementId, 1u);
    EXPECT_EQ(d.window(903)->elementId, 2u);
    EXPECT_EQ(d.window(950)->elementId, 1u);
    EXPECT_EQ(d.windowWithElement(412, 2)->id, 903u);
    EXPECT_FALSE(d.windowWithElement(500, 2));
}

TEST(ScenarioDesktopKeys, AFrontmostPidWithoutApplicationIsRefusedOnLoad) {
    Loaded l(scenario(R"("frontmost": 5)"));
    EXPECT_EQ(l.error, QStringLiteral("frontmost: no application has the pid 5"));
}

}  // namespace
