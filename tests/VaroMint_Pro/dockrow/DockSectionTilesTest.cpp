#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/groups/AppGroupIcon.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dock/view/sections/DockSectionTiles.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dock/view/controls/DockSettingsButton.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticNudgeLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QDir>

using namespace docklaunch_test;
using namespace varomint;

namespace {

class DockSectionTilesTest : public DockDeskTest {
protected:
    DockSectionTilesTest() {
        startTracking();
        tiles = std::make_unique<DockSectionTiles>(services());
        settings.appearance.iconSize = 48;
        settings.iconSpacing = 6;
        settings.widgetGap = 10;
        settings.showDockSeparators = true;
        settings.showWidgets = true;
        settings.appearance.indicatorStyle = RunningAppIndicatorStyle::card;
        tiles->setEvaluation({.settings = settings});
    }
    // The desk's services, with `profiles` and the defaults where a test reaches groups.
    DockSectionTiles::Services services(DockProfileManager* profiles = nullptr) {
        DockSectionTiles::Services out;
        out.facade = &facade();
        out.main = &sim.exec().main();
        out.environment.suppression = &suppression;
        if (profiles) {
            out.profiles = profiles;
            out.defaults = &defaults();
        }
        return out;
    }
    DockAppState running(qint32 pid) {
        return DockAppState::fromRunningApp(platform::Platform::current().workspace().runningApplication(pid), {},
                                            false);
    }
    DockRowContent content() {
        DockRowContent c;
        const DockItem folder = DockItem::Folder{QStringLiteral("/Users/me/Downloads"), QStringLiteral("Downloads"), {}};
        WidgetStackConfig wide = WidgetStackConfig::defaultStacks().front();
        wide.slotSize = WidgetStackSlotSize::double_;
        c.pinned = {DockIconModel(running(kMail)), DockIconModel(running(kSafari)),
                    DockIconModel::forItem(folder, {}), DockIconModel(wide)};
        c.unpinned = {running(kTerminal), running(kTextEdit)};
        return c;
    }

    DockIconHoverSuppression suppression;
    DockSettings settings;
    std::unique_ptr<DockSectionTiles> tiles;
};

TEST_F(DockSectionTilesTest, ApplicationsGetApplicationTilesTheOtherKindsStandInsAndRebuildsKeepThem) {
    QWidget host;
    auto* row = new DockRowView(*tiles, {}, &host);
    DockRowContent c = content();
    row->setPlan(DockRowPlan::assemble(settings, c));
    const DockRowPlan& plan = row->plan();
    ASSERT_EQ(plan.center.size(), 7);  // 4 pinned, the separator, 2 running

    auto* mail = qobject_cast<AppStateIconView*>(row->tile(plan.center[0].id));
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->fields().pinnedIndex, 0);
    EXPECT_EQ(mail->iconId(), mail->fields().state.id + "-0");
    auto* terminal = qobject_cast<AppStateIconView*>(row->tile(plan.center[5].id));
    ASSERT_TRUE(terminal);
    EXPECT_EQ(terminal->fields().pinnedIndex, std::nullopt);
    EXPECT_TRUE(qobject_cast<DockIcon*>(row->tile(plan.center[2].id)));  // the folder's stand-in
    EXPECT_TRUE(qobject_cast<DockIcon*>(row->tile(plan.center[3].id)));  // the widget stack's
    // A one-icon stand-in stands in the middle of a wider widget slot.
    QWidget* stack = row->tile(plan.center[3].id);
    const QRectF stackSlot = row->geometry().center[3];
    const QMarginsF m = row->overflowMargins();
    EXPECT_NEAR(stack->mapTo(row, QPoint(0, 0)).x() + stack->width() / 2.0,
                stackSlot.center().x() + std::ceil(m.left()), 1);

    // Dragging Terminal dims TextEdit, not Terminal; the application tiles are the same widgets.
    c.draggingId = c.unpinned[0].id;
    row->setPlan(DockRowPlan::assemble(settings, c));
    EXPECT_EQ(row->tile(plan.center[5].id), terminal);
    EXPECT_EQ(row->tile(row->plan().center[0].id), mail);
    auto* textEdit = qobject_cast<AppStateIconView*>(row->tile(row->plan().center[6].id));
    ASSERT_TRUE(textEdit);
    EXPECT_DOUBLE_EQ(DockTileLookEffect::of(textEdit->dockIcon()).layer(DockTileLookEffect::Layer::dim).opacity, 0.3);
    EXPECT_DOUBLE_EQ(DockTileLookEffect::of(terminal->dockIcon()).layer(DockTileLookEffect::Layer::dim).opacity, 1);

    // A larger icon size rebuilds the stand-ins at that size, while the application tiles follow.
    c.iconSize = 64;
    EXPECT_EQ(row->tile(plan.center[2].id)->width(), 48);
    row->setPlan(DockRowPlan::assemble(settings, c));
    EXPECT_EQ(row->tile(row->plan().center[2].id)->width(), 64);
    EXPECT_EQ(row->tile(row->plan().center[0].id), mail);
    EXPECT_EQ(mail->fields().appearance.iconSize, 64);

    const QString folderName = varomint::test::pictureFolder();
    if (!folderName.isEmpty()) {
        row->resize(row->sizeHint());
        host.resize(row->size() + QSize(40, 40));
        row->move(20, 20);
        host.grab().save(folderName + "/row-desk-tiles.png");
    }
}

// A group slot gets the group's own tile, named after the group and its slot; a new value of
// the group, and a drag that would drop into it, reach the same tile.
TEST_F(DockSectionTilesTest, AnAppGroupGetsItsOwnTileWhichFollowsTheGroup) {
    DockProfileManager profiles(defaults());
    DockSectionTiles groupTiles(services(&profiles));
    groupTiles.setEvaluation({.settings = settings});
    QWidget host;
    auto* row = new DockRowView(groupTiles, {}, &host);
    const DockItem mail = DockItem::App{QStringLiteral("com.apple.mail"), QStringLiteral("Mail"), {}, {}};
    const DockItem safari = DockItem::App{QStringLiteral("com.apple.Safari"), QStringLiteral("Safari"), {}, {}};
    const auto groupOf = [](QList<DockItem> members) {
        return DockItem(DockItem::AppGroup{QStringLiteral("G"), QStringLiteral("Web"), std::move(members), {}});
    };
    DockRowContent c;
    c.pinned = {DockIconModel::forItem(groupOf({mail}), {})};
    row->setPlan(DockRowPlan::assemble(settings, c));
    const QString slot = row->plan().center[0].id;
    auto* tile = qobject_cast<DockIcon*>(row->tile(slot));
    ASSERT_TRUE(tile);
    auto* group = tile->findChild<AppGroupIcon*>();
    ASSERT_TRUE(group);
    EXPECT_EQ(tile->inputs().id, AppGroupIcon::tileID(groupOf({mail}), 0));
    EXPECT_EQ(tile->inputs().name, "Web");
    EXPECT_FALSE(group->fields().isPendingGroupDrop);

    c.pinned = {DockIconModel::forItem(groupOf({mail, safari}), {})};
    groupTiles.setEvaluation({.settings = settings, .pendingGroupDropTargetID = groupOf({}).id()});
    row->setPlan(DockRowPlan::assemble(settings, c));
    EXPECT_EQ(row->tile(row->plan().center[0].id), tile);
    EXPECT_EQ(group->fields().items.size(), 2);
    EXPECT_TRUE(group->fields().isPendingGroupDrop);
}

// A magnified group tile fades to its new picture when another member comes first, and not when
// the group's new value shows the same members.
TEST_F(DockSectionTilesTest, AGroupTileCrossFadesWhenItsShownMembersChange) {
    DockProfileManager profiles(defaults());
    MagnificationCoordinator coordinator;
    DockSectionTiles groupTiles(services(&profiles));
    settings.appearance.enableMagnification = true;
    settings.appearance.magnificationScale = 1.5;
    groupTiles.setEvaluation({.settings = settings, .magnificationCoordinator = &coordinator});
    QWidget host;
    auto* row = new DockRowView(groupTiles, {}, &host);
    host.show();
    const DockItem mail = DockItem::App{QStringLiteral("com.apple.mail"), QStringLiteral("Mail"), {}, {}};
    const DockItem safari = DockItem::App{QStringLiteral("com.apple.Safari"), QStringLiteral("Safari"), {}, {}};
    const auto groupOf = [](QList<DockItem> members) {
        return DockItem(DockItem::AppGroup{QStringLiteral("G"), QStringLiteral("Web"), std::move(members), {}});
    };
    DockRowContent c;
    c.pinned = {DockIconModel::forItem(groupOf({mail, safari}), {})};
    row->setPlan(DockRowPlan::assemble(settings, c));
    auto* container = qobject_cast<MagnificationContainer*>(row->tile(row->plan().center[0].id));
    ASSERT_TRUE(container);
    ASSERT_TRUE(container->layerHost());
    sim.exec().advance(std::chrono::seconds(1));

    struct Step {
        const char* what;
        QList<DockItem> members;
        bool fades;
    };
    const Step steps[] = {{"same members", {mail, safari}, false}, {"another order", {safari, mail}, true},
                          {"the same again", {safari, mail}, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        c.pinned = {DockIconModel::forItem(groupOf(step.members), {})};
        row->setPlan(DockRowPlan::assemble(settings, c));
        EXPECT_EQ(row->tile(row->plan().center[0].id), container);
        EXPECT_EQ(container->layerHost()->isCrossfading(), step.fades);
        sim.exec().advance(std::chrono::seconds(1));
    }
}

// A pinned folder's slot gets the pinned item tile, filled in from the row; rebuilds hand the
// same tile the row's new fields.
TEST_F(DockSectionTilesTest, FolderSlotsGetPinnedItemTilesThatFollowTheRowsFields) {
    DockProfileManager profiles(defaults());
    DockSectionTiles withItems(services(&profiles));
    DockSettings s = settings;
    s.folderBadgeEnabledPaths = {"/Users/me/Downloads"};
    withItems.setEvaluation({.settings = s, .activeProfileId = "work"});
    QWidget host;
    auto* row = new DockRowView(withItems, {}, &host);
    DockRowContent c = content();
    row->setPlan(DockRowPlan::assemble(s, c));
    auto folderTile = [&]() -> PinnedItemIcon* {
        QWidget* shown = row->tile(row->plan().center[2].id);
        return shown ? shown->findChild<PinnedItemIcon*>() : nullptr;
    };
    PinnedItemIcon* folder = folderTile();
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->fields().pinnedIndex, 2);
    EXPECT_EQ(folder->panelID(), "folder:/Users/me/Downloads-2");
    EXPECT_TRUE(folder->fields().showsItemCountBadge);
    EXPECT_EQ(folder->fields().profileId, "work");
    EXPECT_TRUE(folder->fields().onRemove);

    s.folderBadgeEnabledPaths = {};
    withItems.setEvaluation({.settings = s, .activeProfileId = "home"});
    row->setPlan(DockRowPlan::assemble(s, c));
    EXPECT_EQ(folderTile(), folder);
    EXPECT_FALSE(folder->fields().showsItemCountBadge);
    EXPECT_EQ(folder->fields().profileId, "home");
}

}  // namespace
