#include "SimDockFixture.h"

#include <QUrl>

using platform::AXError;

namespace {

// The switcher list, wherever it lies below the Dock's application element.
platform::AXElement findSwitcher(SimDockTest* t, platform::AX& ax, const platform::AXElement& from, int depth = 0) {
    const auto children = ax.copyAttributeValue(from, "AXChildren");
    if (!children || depth > 4) return {};
    for (const auto& child : children->toElements().value_or(QList<platform::AXElement>{})) {
        const auto subrole = ax.copyAttributeValue(child, "AXSubrole");
        if (subrole && subrole->toString() == QStringLiteral("AXProcessSwitcherList")) return child;
        if (const auto found = findSwitcher(t, ax, child, depth + 1); !found.isNull()) return found;
    }
    return {};
}

}  // namespace

TEST_F(SimDockTest, CommandTabSessionShowsSelectsAndGoes) {
    auto recorder = observeDock({"AXCreated", "AXUIElementDestroyed"});
    EXPECT_TRUE(findSwitcher(this, sim.ax(), dockApp()).isNull());

    ASSERT_TRUE(sim.desktop().showCommandTab({180, 412, 523}, 1));
    sim.exec().runUntilIdle();
    const auto list = findSwitcher(this, sim.ax(), dockApp());
    ASSERT_FALSE(list.isNull());
    EXPECT_EQ(recorder.count("AXCreated"), 1);
    ASSERT_EQ(recorder.observer->addNotification(list, "AXSelectedChildrenChanged"), AXError::success);
    EXPECT_EQ(elements(list, "AXChildren").size(), 3);

    struct Expect {
        const char* title;
        const char* url;
    };
    const auto selectedIs = [&](const Expect& e) {
        const auto selected = elements(list, "AXSelectedChildren");
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(text(selected[0], "AXTitle"), e.title);
        EXPECT_EQ(read(selected[0], "AXURL").toUrl().value_or(QUrl()).toString(), e.url);
        const auto size = read(selected[0], "AXSize").toSize();
        ASSERT_TRUE(size);
        EXPECT_GT(size->width(), 0);
        EXPECT_TRUE(read(selected[0], "AXPosition").toPoint().has_value());
    };
    selectedIs({"Mail", "file:///System/Applications/Mail.app/"});

    ASSERT_TRUE(sim.desktop().selectCommandTab(2));
    sim.exec().runUntilIdle();
    EXPECT_EQ(recorder.count("AXSelectedChildrenChanged"), 1);
    selectedIs({"Safari", "file:///Applications/Safari.app/"});

    EXPECT_FALSE(sim.desktop().selectCommandTab(3));
    ASSERT_TRUE(sim.desktop().dismissCommandTab());
    sim.exec().runUntilIdle();
    EXPECT_EQ(recorder.count("AXUIElementDestroyed"), 1);
    EXPECT_EQ(errorOf(sim.ax().copyAttributeValue(list, "AXSelectedChildren")), AXError::invalidUIElement);
    EXPECT_TRUE(findSwitcher(this, sim.ax(), dockApp()).isNull());
    EXPECT_FALSE(sim.desktop().selectCommandTab(0));
}

TEST_F(SimDockTest, CommandTabRefusesWhatCannotBeShown) {
    EXPECT_FALSE(sim.desktop().showCommandTab({}, 0));
    EXPECT_FALSE(sim.desktop().showCommandTab({180}, 1));
    EXPECT_FALSE(sim.desktop().showCommandTab({180, 4242}, 0));
    EXPECT_FALSE(sim.desktop().commandTab().visible);
}

TEST_F(SimDockTest, DockRestartEndsTheCommandTabSession) {
    ASSERT_TRUE(sim.desktop().showCommandTab({180, 412}, 0));
    sim.desktop().restartDock();
    EXPECT_FALSE(sim.desktop().commandTab().visible);
}
