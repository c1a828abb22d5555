#include "VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/icons/DockTileLookEffect.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dock/view/sections/DockSectionTiles.h"
#include "VaroMint_Pro/dock/view/sections/PinnedTileViews.h"
#include "VaroMint_Pro/dock/model/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dock/view/controls/DockSettingsButton.h"
#include "VaroMint_Pro/dock/window/services/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/window/services/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/window/services/magnification/ElasticNudgeLayerHost.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QApplication>
#include <QDir>

using namespace docklaunch_test;
using namespace varomint;

namespace {

class DockSectionTilesTest : public DockDeskTest {
protected:
    DockSectionTilesTest() {
        startTracking();
        DockSectionTiles::Services services;
        services.facade = &facade();
        services.main = &sim.exec().main();
        services.environment.suppression = &suppression;
        tiles = std::make_unique<DockSectionTiles>(std::move(services));
        settings.iconSize = 48;
        settings.iconSpacing = 6;
        settings.widgetGap = 10;
        settings.showDockSeparators = true;
        settings.showWidgets = true;
        settings.indicatorStyle = RunningAppIndicatorStyle::card;
        tiles->setEvaluation({.settings = settings});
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
    EXPECT_EQ(mail->fields().iconSize, 64);

    const QString folderName = qEnvironmentVariable("VAROMINT_RENDER_DIR");
    if (!folderName.isEmpty()) {
        row->resize(row->sizeHint());
        host.resize(row->size() + QSize(40, 40));
        row->move(20, 20);
        QDir().mkpath(folderName);
        host.grab().save(folderName + "/row-desk-tiles.png");
    }
}

// The folder and group tiles that other parts of the dock build, as a test sees them made.
class RecordingViews : public PinnedTileViews {
public:
    QWidget* makePinnedItemTile(const PinnedItemTileFields& fields, QWidget* parent) override {
        items.append(fields);
        return new QWidget(parent);
    }
    QWidget* makeAppGroupTile(const AppGroupTileFields& fields, QWidget* parent) override {
        groups.append(fields);
        return new QWidget(parent);
    }
    bool updatePinnedItemTile(QWidget*, const PinnedItemTileFields& fields) override {
        items.append(fields);
        return keepTiles;
    }
    bool updateAppGroupTile(QWidget*, const AppGroupTileFields& fields) override {
        groups.append(fields);
        return keepTiles;
    }
    QList<PinnedItemTileFields> items;
    QList<AppGroupTileFields> groups;
    bool keepTiles = true;
};

// Folders and groups get the tiles of the views that build them, filled in from the row; those
// views keep their tiles across rebuilds or ask for new ones.
TEST_F(DockSectionTilesTest, FolderAndGroupTilesComeFromTheirViewsWithTheRowsFields) {
    RecordingViews views;
    DockSectionTiles::Services services;
    services.facade = &facade();
    services.main = &sim.exec().main();
    services.environment.suppression = &suppression;
    services.pinnedTileViews = &views;
    DockSectionTiles withViews(std::move(services));
    DockSettings s = settings;
    s.folderBadgeEnabledPaths = {"/Users/me/Downloads"};
    const DockItem group = DockItem::AppGroup{"g1", "Tools", {}, {}};
    withViews.setEvaluation({.settings = s, .activeProfileId = "work", .pendingGroupDropTargetId = group.id()});
    QWidget host;
    auto* row = new DockRowView(withViews, {}, &host);
    DockRowContent c = content();
    c.pinned.append(DockIconModel::forItem(group, DockTileFields::iconMetrics(s)));
    row->setPlan(DockRowPlan::assemble(s, c));
    ASSERT_EQ(views.items.size(), 1);
    EXPECT_EQ(views.items[0].pinnedIndex, 2);
    EXPECT_TRUE(views.items[0].showsItemCountBadge);
    EXPECT_EQ(views.items[0].profileId, "work");
    ASSERT_EQ(views.groups.size(), 1);
    EXPECT_EQ(views.groups[0].pinnedIndex, 4);
    EXPECT_TRUE(views.groups[0].isPendingGroupDrop);
    QWidget* folderTile = row->tile(row->plan().center[2].id);
    ASSERT_TRUE(folderTile);
    EXPECT_FALSE(qobject_cast<DockIcon*>(folderTile));  // no stand-in

    row->setPlan(DockRowPlan::assemble(s, c));
    EXPECT_EQ(views.items.size(), 2);
    EXPECT_EQ(row->tile(row->plan().center[2].id), folderTile);
    views.keepTiles = false;
    const QPointer<QWidget> old(folderTile);
    row->setPlan(DockRowPlan::assemble(s, c));
    EXPECT_EQ(views.items.size(), 4);  // asked to update, then made anew
    EXPECT_FALSE(old);
    EXPECT_TRUE(row->tile(row->plan().center[2].id));
}

// With magnification on and the controls left out of it, the profile button and the settings
// button are pushed aside by the magnified row instead: each sits in a nudge host that moves by
// the row's growth at its leading end. Otherwise they stand as they are.
TEST_F(DockSectionTilesTest, ControlsLeftOutOfMagnificationAreNudgedByTheRow) {
    MagnificationCoordinator coordinator;
    DockSectionTiles::Services services;
    services.facade = &facade();
    services.main = &sim.exec().main();
    services.environment.suppression = &suppression;
    services.profiles = &DockProfileManager::shared();
    services.defaults = &Defaults::standard();
    DockSectionTiles withButton(std::move(services));
    const struct {
        bool magnify;
        bool magnifyControls;
        bool nudged;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        DockSettings s = settings;
        s.enableMagnification = c.magnify;
        s.magnifyDockControls = c.magnifyControls;
        s.showProfileButton = true;
        s.showSettingsIcon = true;
        withButton.setEvaluation({.settings = s, .magnificationCoordinator = &coordinator});
        QWidget host;
        auto* row = new DockRowView(withButton, {.magnificationCoordinator = &coordinator}, &host);
        DockRowContent shown = content();
        shown.hasLeadingContent = true;  // the profile button
        row->setPlan(DockRowPlan::assemble(s, shown));
        QWidget* button = row->tile(QStringLiteral("profileButton"));
        ASSERT_TRUE(button);
        auto* buttonHost = qobject_cast<ElasticNudgeLayerHost*>(button);
        auto* gearHost = row->settingsPill()->findChild<ElasticNudgeLayerHost*>();
        EXPECT_EQ(bool(buttonHost), c.nudged) << c.magnify << c.magnifyControls;
        EXPECT_EQ(bool(gearHost), c.nudged) << c.magnify << c.magnifyControls;
        EXPECT_TRUE(row->settingsPill()->findChild<DockSettingsButton*>());
        if (!c.nudged) {
            EXPECT_TRUE(qobject_cast<DockProfileButton*>(button));
            continue;
        }
        EXPECT_TRUE(qobject_cast<DockProfileButton*>(buttonHost->content()));
        const QString folder = qEnvironmentVariable("VAROMINT_RENDER_DIR");
        const auto render = [&](const QString& name) {
            if (folder.isEmpty()) return;
            row->resize(row->sizeHint());
            host.resize(row->size() + QSize(40, 40));
            row->move(20, 20);
            host.grab().save(folder + name);
        };
        render("/row-nudged-controls-rest.png");
        coordinator.state().setExpansions(5, 0);
        coordinator.applyStretch();
        render("/row-nudged-controls-pushed.png");
        EXPECT_NEAR(buttonHost->drawnRect().left(), -5, 1e-9);
        EXPECT_NEAR(gearHost->drawnRect().left(), -5, 1e-9);
        // A rebuild keeps the nudged button.
        row->setPlan(DockRowPlan::assemble(s, shown));
        EXPECT_EQ(row->tile(QStringLiteral("profileButton")), button);
        coordinator.state().setExpansions(0, 0);
        coordinator.applyStretch();
    }
}

}  // namespace
