#include "RowModels.h"

#include "VaroMint_Pro/dock/view/row/DockRowGeometry.h"
#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include <gtest/gtest.h>

using namespace dockrow_test;
using varomint::DockExternalDropBehavior;
using varomint::DockPosition;
using varomint::DockRowContent;
using varomint::DockRowPlan;
using varomint::DockRowSlot;
using varomint::DockSettings;
using varomint::DockStyle;
using Region = varomint::SlotRegion;

namespace {

DockSettings settings() {
    DockSettings s;
    s.appearance.iconSize = 48;
    s.iconSpacing = 6;
    s.widgetGap = 10;
    s.iconRowOuterPadding = 3;
    s.showDockSeparators = true;
    s.showWidgets = true;
    s.appearance.enableMagnification = true;
    s.appearance.magnificationScale = 1.6;
    return s;
}

varomint::DockAppState running(const char* id, const char* bundle = "com.example.run") {
    varomint::DockAppState state;
    state.id = QString::fromLatin1(id);
    state.bundleIdentifier = QString::fromLatin1(bundle);
    return state;
}

QStringList ids(const QList<DockRowSlot>& list) {
    QStringList out;
    for (const DockRowSlot& s : list) out << s.id;
    return out;
}

TEST(DockRowPlanTest, OnlyTheLayerOfTheDropBehaviourTakesExternalDrops) {
    struct Case {
        DockExternalDropBehavior behaviour;
        bool profileEditDrop, dragToApp;
    };
    const Case cases[] = {
        {DockExternalDropBehavior::fileTray, false, false},
        {DockExternalDropBehavior::injectIntoDock, true, false},
        {DockExternalDropBehavior::dragToApp, false, true},
        {DockExternalDropBehavior::dragToAppExpose, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.behaviour));
        DockSettings s = settings();
        s.externalDropBehavior = c.behaviour;
        const DockRowPlan plan = DockRowPlan::assemble(s, {.pinned = {app("a")}});
        EXPECT_EQ(plan.profileEditDropActive, c.profileEditDrop);
        EXPECT_EQ(plan.dragToAppActive, c.dragToApp);
    }
}

TEST(DockRowPlanTest, AFloatingDockPutsEveryEntryInTheCenterAndTheTaskbarSplitsTheZones) {
    const QList<DockIconModel> pinned{app("a"), leading(), app("b"), separator("x"), trailing(), stack("w")};
    DockRowContent content{.pinned = pinned, .dockEndTrashStack = varomint::WidgetStackConfig{.id = "default-trash"}};
    content.hasTrailingZoneContent = true;
    content.hasTrailingWidgets = true;
    DockSettings s = settings();
    s.showSeparatorBeforeTrailingWidgets = true;
    s.showProfileButton = true;
    content.hasLeadingContent = true;

    const DockRowPlan floating = DockRowPlan::assemble(s, content);
    // No zone layout: the trash stack ends the center row; there is no trailing zone anyway
    // when the dock view says so, but here it asked for one and gets its separator and trash.
    EXPECT_EQ(ids(floating.leading), QStringList({"profileButton"}));
    EXPECT_EQ(ids(floating.center),
              QStringList({pinned[0].id(), pinned[2].id(), "pinned-sep-" + pinned[3].id(), "w", "default-trash"}));

    s.dockStyle = DockStyle::taskbar;
    const DockRowPlan taskbar = DockRowPlan::assemble(s, content);
    EXPECT_EQ(ids(taskbar.leading), QStringList({"profileButton", pinned[0].id()}));
    EXPECT_EQ(ids(taskbar.center), QStringList({pinned[2].id(), "pinned-sep-" + pinned[3].id()}));
    EXPECT_EQ(ids(taskbar.trailing), QStringList({"trailing-widgets-sep", "w", "default-trash"}));
    // Each zone passes its own region down; the trash is never nudged and not captured.
    EXPECT_EQ(taskbar.leading[1].region, Region::leadingAccessory);
    EXPECT_EQ(taskbar.leading[1].captureFrameId, "profileEditPinnedItem-0");
    EXPECT_EQ(taskbar.center[0].region, Region::content);
    EXPECT_EQ(taskbar.trailing[1].region, Region::trailingAccessory);
    EXPECT_EQ(taskbar.trailing[1].captureFrameId, "profileEditPinnedItem-5");
    EXPECT_TRUE(taskbar.trailing[2].captureFrameId.isEmpty());
}

TEST(DockRowPlanTest, TheRunningSectionStandsAtItsAnchorWithItsSeparatorDimmingAndCaptures) {
    DockRowContent content{.pinned = {app("a"), runningAnchor(), app("b")},
                           .unpinned = {running("r1"), running("r2"), running("r3", "")},
                           .orphans = {varomint::OrphanedWindowState{.id = "w9"}}};
    content.draggingId = "r2";
    DockSettings s = settings();
    s.enableWindowPreviews = true;
    const DockRowPlan plan = DockRowPlan::assemble(s, content);
    const QList<DockRowSlot>& c = plan.center;
    EXPECT_EQ(ids(c), QStringList({content.pinned[0].id(), "unpinned-sep", "r1", "r2", "r3", "w9", content.pinned[2].id()}));
    EXPECT_EQ(c[2].opacity, 0.3);
    EXPECT_EQ(c[3].opacity, 1.0);  // the dragged tile
    EXPECT_EQ(c[4].captureFrameId, "profileEditRunningApp-2");
    EXPECT_FALSE(c[4].dragSource);  // no bundle identifier
    EXPECT_TRUE(c[2].dragSource);
    EXPECT_FALSE(c[1].dragSource);
    // Keyboard previews need a bundle identifier; a pinned application also a running process.
    EXPECT_TRUE(c[2].keyboardPreviewable);
    EXPECT_FALSE(c[4].keyboardPreviewable);
    EXPECT_FALSE(c[0].keyboardPreviewable);

    // Hidden, the section leaves its orphaned windows; no running apps, no separator.
    content.runningAppsShown = false;
    EXPECT_EQ(ids(DockRowPlan::assemble(settings(), content).center),
              QStringList({content.pinned[0].id(), "w9", content.pinned[2].id()}));
    content.runningAppsShown = true;
    content.unpinned.clear();
    content.pinned = {app("a")};
    EXPECT_EQ(ids(DockRowPlan::assemble(settings(), content).center), QStringList({content.pinned[0].id(), "w9"}));
}

TEST(DockRowPlanTest, SettingsPillRoomNudgingAndTheMaskFollowTheSettings) {
    DockSettings s = settings();
    s.showSettingsIcon = true;
    s.compactProfileButton = true;
    DockRowContent content{.iconSize = 40, .pinned = {app("a")}};
    DockRowPlan plan = DockRowPlan::assemble(s, content);
    EXPECT_DOUBLE_EQ(*plan.settingsPillLength, 22);
    EXPECT_DOUBLE_EQ(plan.leadingPadding, 22 + 10);  // the widget gap without leading content
    content.hasLeadingContent = true;
    s.compactProfileButton = false;
    plan = DockRowPlan::assemble(s, content);
    EXPECT_DOUBLE_EQ(plan.leadingPadding, 40 + 6);  // the spacing beside leading content
    using ControlMode = varomint::DockControlMagnification::Mode;
    EXPECT_EQ(plan.controlMagnification, ControlMode::nudged);
    s.magnifyDockControls = true;
    EXPECT_EQ(DockRowPlan::assemble(s, content).controlMagnification, ControlMode::magnifies);
    s.appearance.enableMagnification = false;
    EXPECT_EQ(DockRowPlan::assemble(s, content).controlMagnification, ControlMode::still);
    s.showSettingsIcon = false;
    EXPECT_FALSE(DockRowPlan::assemble(s, content).settingsPillLength);
    EXPECT_EQ(DockRowPlan::assemble(s, content).leadingPadding, 0);

    // Mask: bounce room 0.15 icon, the reflective shelf's outward room, dots reserved.
    s = settings();
    s.enableBounceAnimation = true;
    s.reflectiveShelf = true;
    s.appearance.indicatorStyle = varomint::RunningAppIndicatorStyle::dot;
    content.iconSize = 50;
    const auto mask = DockRowPlan::assemble(s, content).mask;
    EXPECT_DOUBLE_EQ(mask.bounceOverflow, 7.5);
    EXPECT_DOUBLE_EQ(mask.outwardOverflow, 18 + 3 + 6);  // [17.5] + max([2.5], 2) + 6
    EXPECT_TRUE(mask.reservesDotIndicatorSpace);
    EXPECT_DOUBLE_EQ(mask.fixedContentGap, 10);
}

TEST(DockRowPlanTest, WidgetLayoutKeysNameTheShownStacksAndTheTrash) {
    DockSettings s = settings();
    s.showDockEndTrash = true;
    varomint::WidgetStackConfig wide{.id = "w", .slotSize = varomint::WidgetStackSlotSize::double_};
    DockRowContent content{.pinned = {DockIconModel(wide), stack("empty"), stack("default-trash")},
                           .dockEndTrashStack = varomint::WidgetStackConfig{.id = "default-trash"}};
    content.hasDisplayableInstances = [](const varomint::WidgetStackConfig& c) { return c.id != "empty"; };
    EXPECT_EQ(DockRowPlan::assemble(s, content).widgetLayoutKeys,
              QStringList({"w:double", "end:default-trash:single"}));
    s.showWidgets = false;
    const DockRowPlan plan = DockRowPlan::assemble(s, content);
    EXPECT_EQ(plan.widgetLayoutKeys, QStringList({"end:default-trash:single"}));
    // Without widgets no pinned stack shows; the trash still ends the row.
    EXPECT_EQ(ids(plan.center), QStringList({"default-trash"}));
}

TEST(DockRowPlanTest, GeometryPlacesZonesAGapApartAndTilesASpacingApartAtEachEdge) {
    DockSettings s = settings();
    s.showSettingsIcon = true;
    s.showProfileButton = true;
    DockRowContent content{.pinned = {app("a"), separator("x"), spacer("y"), app("b")}, .hasLeadingContent = true};
    for (const DockPosition edge : {DockPosition::bottom, DockPosition::left, DockPosition::top, DockPosition::right}) {
        SCOPED_TRACE(int(edge));
        content.edge = edge;
        content.chin = 5;
        const auto g = varomint::DockRowGeometry::layOut(DockRowPlan::assemble(s, content), false);
        const bool h = varomint::isHorizontal(edge);
        const auto along = [h](const QRectF& r) { return h ? r.left() : r.top(); };
        const auto length = [h](const QRectF& r) { return h ? r.width() : r.height(); };
        // pill 48 + spacing 6; profile button 48; gap 10; padding 3; 48 + 6 + 10 + 6 + 24 + 6 + 48; padding 3.
        EXPECT_DOUBLE_EQ(along(*g.leadingZone), 54);
        EXPECT_DOUBLE_EQ(along(g.centerRow), 112);
        ASSERT_EQ(g.center.size(), 4);
        EXPECT_DOUBLE_EQ(along(g.center[0]), 115);
        EXPECT_DOUBLE_EQ(along(g.center[1]), 169);
        EXPECT_DOUBLE_EQ(length(g.center[1]), 10);
        EXPECT_DOUBLE_EQ(along(g.center[2]), 185);
        EXPECT_DOUBLE_EQ(along(g.center[3]), 215);
        EXPECT_DOUBLE_EQ(length(g.centerRow), 154);
        // Across: tiles fill the 48-point band, the spacer is centred, the chin lies toward the edge.
        const double across0 = (edge == DockPosition::top || edge == DockPosition::left) ? 5 : 0;
        const auto across = [h](const QRectF& r) { return h ? r.top() : r.left(); };
        EXPECT_DOUBLE_EQ(across(g.center[0]), across0);
        EXPECT_DOUBLE_EQ(across(g.center[2]), across0 + 12);
        EXPECT_EQ(g.size, h ? QSizeF(266, 53) : QSizeF(53, 266));
        EXPECT_EQ(*g.settingsPill, h ? QRectF(0, 0, 48, 53) : QRectF(0, 0, 53, 48));
    }
}

TEST(DockRowPlanTest, ACenterRowLongerThanItsRoomScrollsAndReportsItsEdges) {
    DockRowContent content;
    for (int i = 0; i < 10; ++i) content.pinned << app(QByteArray::number(i).constData());
    const DockRowPlan plan = DockRowPlan::assemble(settings(), content);
    // 10 tiles: 480 + 9 x 6 = 534 of content; 300 of room leaves 294 of viewport.
    const auto g = varomint::DockRowGeometry::layOut(plan, false, 300, 40);
    EXPECT_DOUBLE_EQ(g.centerContentLength, 534);
    EXPECT_DOUBLE_EQ(g.centerRow.width(), 300);
    EXPECT_TRUE(g.scrollEdges.canScrollLeading);
    EXPECT_TRUE(g.scrollEdges.canScrollTrailing);
    // 40 and 200 points hidden, told in steps of 32.
    EXPECT_DOUBLE_EQ(g.scrollEdges.leadingRemaining, 64);
    EXPECT_DOUBLE_EQ(g.scrollEdges.trailingRemaining, 224);
    EXPECT_DOUBLE_EQ(g.center[0].left(), 3 - 40);
    EXPECT_EQ(varomint::DockRowGeometry::layOut(plan, false).scrollEdges, varomint::DockScrollEdges{});
}

}  // namespace
