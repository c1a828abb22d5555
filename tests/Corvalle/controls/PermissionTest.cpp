#include "Corvalle/controls/SettingsPermissionNote.h"
#include "Corvalle/controls/SettingsPermissionToggle.h"
#include "Corvalle/controls/SettingsSwitch.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <chrono>

namespace corvalle {
namespace {

class PermissionTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    QStringList asked;
    SettingsPermissionState permission(const QString& name, bool granted) {
        return {name, QStringLiteral("hand.raised.fill"), granted, [this, name] { asked.append(name); }};
    }
};

TEST_F(PermissionTest, TheGrantControlOffersOnlyTheMissingOnes) {
    EXPECT_EQ(permissionGrantControl({}), PermissionGrantControl::none);
    EXPECT_EQ(permissionGrantControl({permission(QStringLiteral("A"), true)}), PermissionGrantControl::none);
    EXPECT_EQ(permissionGrantControl({permission(QStringLiteral("A"), true), permission(QStringLiteral("B"), false)}),
              PermissionGrantControl::button);

    SettingsPermissionNote note({permission(QStringLiteral("Accessibility"), false), permission(QStringLiteral("Camera"), true),
                                 permission(QStringLiteral("Screen Recording"), false)},
                                false, {});
    ASSERT_NE(note.allowMenu(), nullptr);
    QStringList offered;
    for (QAction* a : note.allowMenu()->actions()) offered.append(a->text());
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Accessibility"), QStringLiteral("Screen Recording")}));
    note.allowMenu()->actions()[1]->trigger();
    EXPECT_EQ(asked, QStringList{QStringLiteral("Screen Recording")});
    EXPECT_FALSE(note.showsRestartNote());  // no restart needed
}

TEST_F(PermissionTest, AGrantThatNeedsARestartLeavesTheHintForTheNotesLife) {
    int restarts = 0;
    SettingsPermissionNote note({permission(QStringLiteral("Accessibility"), false)}, true, [&] { ++restarts; });
    EXPECT_EQ(note.allowMenu(), nullptr);
    EXPECT_FALSE(note.showsRestartNote());
    note.allowControl()->click();
    EXPECT_EQ(asked, QStringList{QStringLiteral("Accessibility")});
    EXPECT_TRUE(note.showsRestartNote());
    note.restartButton()->click();
    EXPECT_EQ(restarts, 1);

    SettingsPermissionNote bare({permission(QStringLiteral("Accessibility"), false)}, true, {});
    bare.grant(0);
    EXPECT_TRUE(bare.showsRestartNote());
    EXPECT_EQ(bare.restartButton(), nullptr);  // no button without a restart action
}

TEST_F(PermissionTest, OnScreenTheRestartHintGrowsAndFadesInOnTheStateSpring) {
    using namespace std::chrono_literals;
    SettingsPermissionNote note({permission(QStringLiteral("Accessibility"), false)}, true, [] {});
    note.show();
    EXPECT_EQ(note.restartNotePresence(), 0);
    note.grant(0);
    EXPECT_TRUE(note.showsRestartNote());
    sim.exec().advance(50ms);
    EXPECT_GT(note.restartNotePresence(), 0.1);
    EXPECT_LT(note.restartNotePresence(), 0.9);
    sim.exec().advance(1s);
    EXPECT_EQ(note.restartNotePresence(), 1);
    note.grant(0);  // it stays, without coming in again
    EXPECT_EQ(note.restartNotePresence(), 1);
}

TEST_F(PermissionTest, WhenEverythingBecomesGrantedTheLineChangesOnTheStateSpring) {
    using namespace std::chrono_literals;
    SettingsPermissionNote note({permission(QStringLiteral("Accessibility"), false), permission(QStringLiteral("Camera"), false)},
                                false, {});
    note.show();
    sim.processQtEvents();
    note.setPermissions({permission(QStringLiteral("Accessibility"), true), permission(QStringLiteral("Camera"), false)});
    EXPECT_EQ(note.allGrantedChangeProgress(), 1);  // still one missing: no change of look to animate
    ASSERT_NE(note.allowControl(), nullptr);
    EXPECT_EQ(note.allowMenu(), nullptr);  // one missing: a button
    note.allowControl()->click();
    EXPECT_EQ(asked, QStringList{QStringLiteral("Camera")});

    note.setPermissions({permission(QStringLiteral("Accessibility"), true), permission(QStringLiteral("Camera"), true)});
    EXPECT_EQ(note.allowControl(), nullptr);
    sim.exec().advance(50ms);
    EXPECT_GT(note.allGrantedChangeProgress(), 0.1);
    EXPECT_LT(note.allGrantedChangeProgress(), 0.9);
    sim.exec().advance(1s);
    EXPECT_EQ(note.allGrantedChangeProgress(), 1);
}

TEST_F(PermissionTest, TheSwitchOnlyWritesItsFlag) {
    auto on = localValue(false);
    SettingsPermissionToggle toggle(QStringLiteral("Avoid Dock Overlap"), {}, on, {permission(QStringLiteral("Accessibility"), false)},
                                    true, {});
    toggle.toggle()->click();
    EXPECT_TRUE(on->value());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(toggle.note()->showsRestartNote());
}

}  // namespace
}  // namespace corvalle
