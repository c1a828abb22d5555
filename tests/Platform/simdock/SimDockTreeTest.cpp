#include "SimDockFixture.h"

#include "Platform/sim/Journal.h"

#include <QUrl>

using platform::AXError;

namespace {

struct ItemCase {
    const char* title;
    const char* subrole;
    const char* url;     // "" when the item has none
    const char* status;  // nullptr when there is no AXStatusLabel
};

}  // namespace

TEST_F(SimDockTest, FirstListHoldsTheDefaultItemsInOrder) {
    const ItemCase expected[] = {
        {"Finder", "AXApplicationDockItem", "file:///System/Library/CoreServices/Finder.app/", nullptr},
        {"Mail", "AXApplicationDockItem", "file:///System/Applications/Mail.app/", "2"},
        {"Safari", "AXApplicationDockItem", "file:///Applications/Safari.app/", nullptr},
        {"Music", "AXApplicationDockItem", "file:///System/Applications/Music.app/", nullptr},
        {"Terminal", "AXApplicationDockItem", "file:///System/Applications/Utilities/Terminal.app/", nullptr},
        {"TextEdit", "AXApplicationDockItem", "file:///System/Applications/TextEdit.app/", nullptr},
        {"Draft", "AXMinimizedWindowDockItem", "", nullptr},
    };
    const auto list = items();
    ASSERT_EQ(list.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(text(list[i], "AXRole"), "AXDockItem");
        EXPECT_EQ(text(list[i], "AXSubrole"), expected[i].subrole);
        EXPECT_EQ(text(list[i], "AXTitle"), expected[i].title);
        EXPECT_EQ(read(list[i], "AXURL").toUrl().value_or(QUrl()).toString(), expected[i].url);
        const auto status = sim.ax().copyAttributeValue(list[i], "AXStatusLabel");
        if (expected[i].status) EXPECT_EQ(status.value_or(platform::AXValue()).toString(), QString(expected[i].status));
        else EXPECT_EQ(errorOf(status), AXError::noValue);
    }
}

TEST_F(SimDockTest, BadgesFollowTheDriver) {
    struct Step {
        const char* bundle;
        const char* label;  // nullptr clears
        const char* expected;  // nullptr: no AXStatusLabel
    };
    const Step steps[] = {
        {"com.apple.Safari", "7", "7"},
        {"com.apple.Safari", "", ""},  // a badge without a count
        {"com.apple.Safari", nullptr, nullptr},
        {"com.apple.mail", nullptr, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(step.bundle, step.label ? step.label : "clear").toStdString());
        if (step.label) ASSERT_TRUE(sim.desktop().setDockBadge(step.bundle, step.label));
        else ASSERT_TRUE(sim.desktop().clearDockBadge(step.bundle));
        const QString title = step.bundle == QStringLiteral("com.apple.mail") ? "Mail" : "Safari";
        const auto label = sim.ax().copyAttributeValue(itemTitled(title, "AXApplicationDockItem"), "AXStatusLabel");
        if (step.expected) EXPECT_EQ(label.value_or(platform::AXValue()).toString(), QString(step.expected));
        else EXPECT_EQ(errorOf(label), AXError::noValue);
    }
}

TEST_F(SimDockTest, HandoffItemsComeGoAndOpenWhenPressed) {
    auto recorder = observeDock({"AXCreated", "AXUIElementDestroyed"});
    const quint64 serial = sim.desktop().addHandoffItem("Pages", "iPhone");
    ASSERT_NE(serial, 0u);
    sim.exec().runUntilIdle();
    const auto item = itemTitled("Pages", "AXHandoffDockItem");
    ASSERT_FALSE(item.isNull());
    EXPECT_EQ(text(item, "AXStatusLabel"), "iPhone");
    EXPECT_EQ(recorder.count("AXCreated"), 1);

    EXPECT_EQ(sim.ax().performAction(item, "AXPress"), AXError::success);
    EXPECT_EQ(sim.journal().count("dock.handoffOpened"), 1);

    ASSERT_TRUE(sim.desktop().removeHandoffItem(serial));
    sim.exec().runUntilIdle();
    EXPECT_TRUE(itemTitled("Pages", "AXHandoffDockItem").isNull());
    EXPECT_EQ(recorder.count("AXUIElementDestroyed"), 1);
    EXPECT_EQ(errorOf(sim.ax().copyAttributeValue(item, "AXTitle")), AXError::invalidUIElement);
}

TEST_F(SimDockTest, MinimizedWindowsAreItemsInMinimizeOrderAndPressRestores) {
    ASSERT_TRUE(sim.desktop().setWindowMinimized(1201, true));  // Safari "Start Page"
    QStringList minimized;
    for (const auto& item : items())
        if (text(item, "AXSubrole") == "AXMinimizedWindowDockItem") minimized.append(text(item, "AXTitle"));
    EXPECT_EQ(minimized, (QStringList{"Draft", "Start Page"}));

    const auto draft = itemTitled("Draft", "AXMinimizedWindowDockItem");
    EXPECT_EQ(sim.ax().performAction(draft, "AXPress"), AXError::success);
    EXPECT_FALSE(sim.desktop().window(902)->minimized);
    EXPECT_EQ(sim.desktop().frontmostPid(), 412);
    EXPECT_TRUE(itemTitled("Draft", "AXMinimizedWindowDockItem").isNull());
}

TEST_F(SimDockTest, LaunchedRegularApplicationGetsATileAndCreatedNotification) {
    auto recorder = observeDock({"AXCreated"});
    platform::sim::ApplicationState app;
    app.pid = 900;
    app.bundleIdentifier = "com.example.Notes";
    app.name = "Notes";
    app.path = "/Applications/Notes.app";
    ASSERT_TRUE(sim.desktop().launchApplication(app));
    sim.exec().runUntilIdle();
    EXPECT_FALSE(itemTitled("Notes", "AXApplicationDockItem").isNull());
    EXPECT_EQ(recorder.count("AXCreated"), 1);
}

TEST_F(SimDockTest, RestartGivesANewPidAndOldElementsDie) {
    const qint32 before = dockPid();
    const auto oldItem = items().value(0);
    const qint64 after = sim.desktop().restartDock();
    EXPECT_NE(after, before);
    EXPECT_EQ(dockPid(), after);
    EXPECT_EQ(sim.desktop().applicationWithBundleIdentifier("com.apple.dock")->pid, after);
    EXPECT_FALSE(sim.desktop().application(before));
    EXPECT_EQ(errorOf(sim.ax().copyAttributeValue(oldItem, "AXTitle")), AXError::invalidUIElement);
    EXPECT_EQ(items().size(), 7);
    const auto restarts = sim.journal().entries("dock.restart");
    ASSERT_EQ(restarts.size(), 1);
    EXPECT_EQ(restarts[0].fields.value("pid").toInteger(), after);
}

TEST_F(SimDockTest, UnresponsiveDockAnswersCannotCompleteAfterTheTimeout) {
    ASSERT_TRUE(sim.desktop().setDockResponsive(false));
    ASSERT_EQ(sim.ax().setMessagingTimeout(dockApp(), 0.25f), AXError::success);
    const auto start = sim.clock().uptime();
    EXPECT_EQ(errorOf(sim.ax().copyAttributeValue(dockApp(), "AXChildren")), AXError::cannotComplete);
    EXPECT_EQ(sim.clock().uptime() - start, std::chrono::milliseconds(250));
    ASSERT_TRUE(sim.desktop().setDockResponsive(true));
    EXPECT_TRUE(sim.ax().copyAttributeValue(dockApp(), "AXChildren").has_value());
}
