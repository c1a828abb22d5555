#include "DockProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/folders/accordion/FolderAccordionFanOutView.h"
#include "VaroMint_Pro/folders/accordion/FolderAccordionOverflowSlot.h"
#include "VaroMint_Pro/folders/fanout/FanOutIconButton.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settingsvalues/FolderViewStyle.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"

#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimInput.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QUrl>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// The program with a pinned folder of the simulated home shown as an accordion.
class FolderAccordionProgramTest : public DockProgramTest {
protected:
    FolderAccordionProgramTest() {
        downloads = sim.platform().locations().home() + "/Downloads";
        QDir().mkpath(downloads);
        for (int i = 0; i < 10; ++i) put(QStringLiteral("file %1.txt").arg(i));
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"), folderItem()})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
        set(K::folderClickShowsContents(), true);
        set(K::folderViewStyle(), varomint::FolderViewStyle::accordion);
    }

    varomint::DockItem folderItem() const { return varomint::DockItem::Folder{downloads, "Downloads", {}}; }
    void put(const QString& name) { QFile(downloads + u'/' + name).open(QIODevice::WriteOnly); }

    varomint::PinnedItemIcon* folderTile() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* icon : c->findChildren<varomint::PinnedItemIcon*>())
            if (icon->fields().item.id() == folderItem().id()) return icon;
        return nullptr;
    }
    void click(varomint::PinnedItemIcon& icon) {
        auto* tile = qobject_cast<varomint::DockIcon*>(icon.parent());
        ASSERT_TRUE(tile);
        varomint::DockContainerView* c = container(mainKey());
        const QPointF at = tile->mapTo(tile->window(), tile->rect().center());
        // The pointer stays on the tile, so the panel it opens stays too.
        const QPoint global = tile->mapToGlobal(tile->rect().center());
        sim.input().moveTo(QPointF(global.x(), 900 - global.y()));
        send(*c, QEvent::MouseMove, at);
        sim.exec().advance(50ms);
        send(*c, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sim.exec().advance(50ms);
        send(*c, QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
        settle();
    }
    // The accordion the shared panel shows now.
    varomint::FolderAccordionFanOutView* shownAccordion() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (auto* view : top->findChildren<varomint::FolderAccordionFanOutView*>())
                if (view->isVisible()) return view;
        }
        return nullptr;
    }
    varomint::FolderAccordionOverflowSlot* overflow(varomint::FolderAccordionFanOutView& view) {
        auto* button = qobject_cast<varomint::FanOutIconButton*>(view.slotWidget("open-folder"));
        return button ? qobject_cast<varomint::FolderAccordionOverflowSlot*>(button->content()) : nullptr;
    }
    void openAccordion() {
        launch();
        sim.exec().advance(1s);
        settle();
        varomint::PinnedItemIcon* tile = folderTile();
        ASSERT_TRUE(tile);
        click(*tile);
        sim.exec().advance(500ms);
        settle();
        sim.processQtEvents();
    }
    // A change on disk as the folder's watch reports it, and time enough for every reader.
    void changed(const QString& path) {
        dynamic_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(path);
        settle();
        sim.exec().advance(700ms);
        settle();
        sim.processQtEvents();
    }

    QString downloads;
};

TEST_F(FolderAccordionProgramTest, AClickOnTheFolderTileFansItsItemsOutAndTheFanFollowsTheFolder) {
    openAccordion();
    QPointer<varomint::FolderAccordionFanOutView> view = shownAccordion();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->folderPath(), downloads);
    EXPECT_EQ(view->displayItems().size(), 9);
    ASSERT_TRUE(overflow(*view));
    EXPECT_EQ(overflow(*view)->countText(), "+1");
    varomint::test::keepPicture(*view->window(), QStringLiteral("program-accordion"));

    put("new.txt");
    changed(downloads + "/new.txt");
    ASSERT_TRUE(view) << "the fan stays open while its folder changes";
    EXPECT_EQ(overflow(*view)->countText(), "+2");

    ASSERT_TRUE(QFile::rename(downloads + "/new.txt", downloads + "/newest.txt"));
    changed(downloads + "/newest.txt");
    ASSERT_TRUE(view);
    QStringList names;
    for (const varomint::DockItem& item : view->displayItems()) names << item.displayName();
    EXPECT_TRUE(names.contains("newest.txt")) << names.join(", ").toStdString();
    EXPECT_FALSE(names.contains("new.txt"));

    for (const QString& name :
         {QStringLiteral("newest.txt"), QStringLiteral("file 0.txt"), QStringLiteral("file 1.txt")})
        ASSERT_TRUE(QFile::remove(downloads + u'/' + name));
    changed(downloads);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->displayItems().size(), 8);
    EXPECT_EQ(overflow(*view)->symbolName(), "arrow.up.forward");
}

TEST_F(FolderAccordionProgramTest, AnItemOpensAndTheFanCloses) {
    openAccordion();
    varomint::FolderAccordionFanOutView* view = shownAccordion();
    ASSERT_TRUE(view);
    // The fan's icons were drawn through the memo, which it empties when it goes.
    ASSERT_GT(delegate->container().dockItemIcons->count(), 0);
    const varomint::DockItem first = view->displayItems().front();
    const qsizetype before = sim.journal().entries("workspace.openURL").size();
    view->openItem(first);
    sim.exec().advance(1s);
    settle();
    sim.processQtEvents();
    const auto opened = sim.journal().entries("workspace.openURL");
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.last().fields.value("url").toString().value_or(QString()), first.resolvedURL()->toString());
    EXPECT_EQ(shownAccordion(), nullptr);
    EXPECT_EQ(delegate->container().dockItemIcons->count(), 0);
}

}  // namespace
