#include "DockProgramFixture.h"

#include "fixtures/TestPictures.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerReflection.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/tile/ExpandedFolderContentsRow.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/folders/tile/PinnedItemTileContent.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimFolderWatcher.h"

#include <QDateTime>
#include <QDir>
#include <QUrl>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// The program with a profile pinning a folder of the simulated home between an application
// and a file, its items shown inline.
class ExpandedFolderProgramTest : public DockProgramTest {
protected:
    ExpandedFolderProgramTest() {
        const QString home = sim.platform().locations().home();
        inbox = home + "/Inbox";
        notes = home + "/notes.txt";
        QDir().mkpath(inbox);
        write(inbox + "/older.txt", 20);
        write(inbox + "/newer.txt", 10);
        write(notes, 0);
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"),
                                                   varomint::DockItem::Folder{inbox, "Inbox", {}},
                                                   varomint::DockItem::File{notes, "notes.txt", {}}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }

    // A file last modified `age` minutes ago.
    static void write(const QString& path, int age) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("x");
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * age), QFileDevice::FileModificationTime);
    }
    varomint::PinnedItemTileContent* folderSlot() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        // A replaced slot stays hidden until it is deleted.
        for (auto* slot : c->findChildren<varomint::PinnedItemTileContent*>())
            if (slot->isVisible()) return slot;
        return nullptr;
    }
    // The file tile's widget as the row places it.
    QWidget* notesTile() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        const QString id = varomint::DockItem(varomint::DockItem::File{notes, "notes.txt", {}}).id();
        for (auto* icon : c->findChildren<varomint::PinnedItemIcon*>())
            if (icon->fields().item.id() == id) return qobject_cast<QWidget*>(icon->parent());
        return nullptr;
    }
    static QStringList names(const varomint::PinnedItemTileContent& slot) {
        QStringList out;
        if (slot.row())
            for (varomint::DockIcon* icon : slot.row()->itemTiles()) out << icon->inputs().name;
        return out;
    }
    QStringList opened() {
        QStringList out;
        for (const auto& entry : sim.journal().entries(QStringLiteral("workspace.openURL")))
            out << QUrl(entry.fields.value("url").toString().value_or(QString())).toLocalFile();
        return out;
    }
    void render(const QString& name) { varomint::test::keepPicture(*container(mainKey())->window(), name); }
    // The folder's own tile as the row shows it.
    QWidget* folderTile() {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        const QString id = varomint::DockItem(varomint::DockItem::Folder{inbox, "Inbox", {}}).id();
        for (auto* icon : c->findChildren<varomint::PinnedItemIcon*>()) {
            auto* tile = qobject_cast<QWidget*>(icon->parent());
            if (icon->fields().item.id() == id && tile && tile->isVisible()) return tile;
        }
        return nullptr;
    }
    // Where `w` lies along the dock, in the window.
    static QRectF frameOf(const QWidget& w) { return QRectF(w.mapTo(w.window(), QPoint(0, 0)), QSizeF(w.size())); }

    QString inbox;
    QString notes;
};

TEST_F(ExpandedFolderProgramTest, TheDockShowsTheFoldersItemsInlineAndFollowsTheFolder) {
    set(K::expandFolderContents(), true);
    set(K::enableMagnification(), false);
    launch();
    sim.exec().advance(1s);
    settle();
    varomint::PinnedItemTileContent* slot = folderSlot();
    ASSERT_TRUE(slot);
    ASSERT_TRUE(slot->isExpanded());
    EXPECT_EQ(names(*slot), (QStringList{"newer.txt", "older.txt"}));
    const double icon = slot->controller().fields().appearance.iconSize;
    EXPECT_DOUBLE_EQ(slot->width(), varomint::ExpandedFolderContentsRow::length(2, icon));
    // The row made room: the next tile stands after both items.
    QWidget* after = notesTile();
    ASSERT_TRUE(after);
    EXPECT_GE(frameOf(*after).left(), frameOf(*slot).right());
    render("expanded-folder-two");

    // A file added to the folder joins the row at its front.
    write(inbox + "/newest.txt", 0);
    static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(inbox + "/newest.txt");
    sim.exec().advance(500ms);
    settle();
    slot = folderSlot();
    ASSERT_TRUE(slot);
    EXPECT_EQ(names(*slot), (QStringList{"newest.txt", "newer.txt", "older.txt"}));
    EXPECT_DOUBLE_EQ(slot->width(), varomint::ExpandedFolderContentsRow::length(3, icon));
    after = notesTile();
    ASSERT_TRUE(after);
    EXPECT_GE(frameOf(*after).left(), frameOf(*slot).right());
    render("expanded-folder-three");

    // Every item magnifies in its own place.
    QList<QPointF> centres;
    for (varomint::DockIcon* item : slot->row()->itemTiles()) {
        varomint::MagnificationContainer* place = nullptr;
        for (QWidget* w = item->parentWidget(); w && w != slot->row() && !place; w = w->parentWidget())
            place = qobject_cast<varomint::MagnificationContainer*>(w);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->config().id, item->inputs().id);
        centres << place->slotFrame().center();
    }
    ASSERT_EQ(centres.size(), 3);
    EXPECT_DOUBLE_EQ(centres[1].x() - centres[0].x(), icon + varomint::ExpandedFolderContentsRow::kSpacing);

    // An item opens on a click.
    varomint::DockIcon* first = slot->row()->itemTiles().value(0);
    ASSERT_TRUE(first);
    first->inputs().onTap();
    EXPECT_EQ(opened(), QStringList{inbox + "/newest.txt"});

    // Turned off, the folder is one tile again and the file moves up to it.
    const double expandedGap = frameOf(*after).left() - frameOf(*slot).left();
    set(K::expandFolderContents(), false);
    sim.exec().advance(1s);
    settle();
    EXPECT_FALSE(folderSlot());
    after = notesTile();
    QWidget* tile = folderTile();
    ASSERT_TRUE(after && tile);
    EXPECT_DOUBLE_EQ(frameOf(*after).left() - frameOf(*tile).left(),
                     expandedGap - 2 * (icon + varomint::ExpandedFolderContentsRow::kSpacing));
}

TEST_F(ExpandedFolderProgramTest, InlineItemsStandOnTheShelfAndEachIsAPlaceInKeyboardNavigation) {
    set(K::expandFolderContents(), true);
    set(K::dockReflectiveShelf(), true);
    launch();
    sim.exec().advance(1s);
    settle();
    const auto reflections = [this] {
        QList<std::optional<varomint::MagnificationLayerReflection>> out;
        varomint::PinnedItemTileContent* slot = folderSlot();
        if (!slot || !slot->row()) return out;
        for (varomint::DockIcon* item : slot->row()->itemTiles()) {
            varomint::MagnificationContainer* place = nullptr;
            for (QWidget* w = item->parentWidget(); w && !place; w = w->parentWidget())
                place = qobject_cast<varomint::MagnificationContainer*>(w);
            out << (place ? place->config().reflection : std::nullopt);
        }
        return out;
    };
    varomint::PinnedItemTileContent* slot = folderSlot();
    ASSERT_TRUE(slot && slot->isExpanded());
    const double icon = slot->controller().fields().appearance.iconSize;
    const std::optional<varomint::MagnificationLayerReflection> shelf = varomint::dockIconReflection(true, icon);
    ASSERT_TRUE(shelf);
    EXPECT_EQ(reflections(), (QList<std::optional<varomint::MagnificationLayerReflection>>(2, shelf)));
    render("expanded-folder-shelf");

    // Each item is a place in keyboard navigation, from the folder's on (after Mail); the file
    // after the folder moves on by one.
    QList<std::optional<int>> indices;
    for (varomint::DockIcon* item : slot->row()->itemTiles()) indices << item->inputs().keyboardIndex;
    EXPECT_EQ(slot->controller().fields().keyboardIndex, 1);
    EXPECT_EQ(indices, (QList<std::optional<int>>{1, 2}));
    varomint::PinnedItemIcon* file = notesTile() ? notesTile()->findChild<varomint::PinnedItemIcon*>() : nullptr;
    ASSERT_TRUE(file);
    EXPECT_EQ(file->fields().keyboardIndex, 3);

    // Enter on a place opens what stands there, as a click would.
    varomint::DockNavController* nav = slot->row()->itemTiles().value(1)->inputs().navController;
    ASSERT_TRUE(nav);
    nav->setActiveScreen(mainKey());
    const int stops = nav->currentItemCount();
    const auto enterOn = [&](int index) {
        nav->setActiveScreen(mainKey());
        nav->setFocusIndex(index);
        nav->confirmSelection();
        settle();
    };
    enterOn(2);
    enterOn(1);
    enterOn(3);
    EXPECT_EQ(opened(), (QStringList{inbox + "/older.txt", inbox + "/newer.txt", notes}));

    // Shown as its tile again, the folder is one place.
    set(K::expandFolderContents(), false);
    sim.exec().advance(1s);
    settle();
    nav->setActiveScreen(mainKey());
    EXPECT_EQ(nav->currentItemCount(), stops - 1);
    ASSERT_TRUE(notesTile());
    EXPECT_EQ(notesTile()->findChild<varomint::PinnedItemIcon*>()->fields().keyboardIndex, 2);
    set(K::expandFolderContents(), true);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(nav->currentItemCount(), stops);

    set(K::dockReflectiveShelf(), false);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(reflections(),
              (QList<std::optional<varomint::MagnificationLayerReflection>>(2, std::nullopt)));
}

// Where a tile's drawing may show: what the widgets around `w` leave of it, in the window.
QRectF shownArea(const QWidget& w) {
    QRectF area(w.mapTo(w.window(), QPoint(0, 0)), QSizeF(w.size()));
    for (const QWidget* up = w.parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        area &= QRectF(up->mapTo(up->window(), QPoint(0, 0)), QSizeF(up->size()));
    return area;
}

// How far apart two colours are, summed over their channels.
int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QColor meanColour(const QImage& image) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x, ++n) {
            const QColor c = image.pixelColor(x, y);
            r += c.red(), g += c.green(), b += c.blue();
        }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

TEST_F(ExpandedFolderProgramTest, InlineItemsMirrorAndGrowBeyondTheirSlotAsTheDocksOtherTilesDo) {
    set(K::expandFolderContents(), true);
    set(K::dockReflectiveShelf(), true);
    set(K::enableMagnification(), true);
    launch();
    sim.exec().advance(1s);
    settle();
    varomint::PinnedItemTileContent* slot = folderSlot();
    ASSERT_TRUE(slot && slot->isExpanded());
    const double icon = slot->controller().fields().appearance.iconSize;
    const double depth = varomint::dockIconReflectionDepth(true, icon);
    ASSERT_GT(depth, 4);
    // Mail's tile, the inline items and the file's tile, as the dock draws them.
    const auto tiles = [&] {
        QList<varomint::MagnificationContainer*> out;
        for (auto* place : container(mainKey())->findChildren<varomint::MagnificationContainer*>())
            if (place->isVisible() && place->config().id.contains("com.apple.mail")) out << place;
        for (varomint::DockIcon* item : folderSlot()->row()->itemTiles())
            for (QWidget* w = item->parentWidget(); w; w = w->parentWidget())
                if (auto* place = qobject_cast<varomint::MagnificationContainer*>(w)) {
                    out << place;
                    break;
                }
        for (auto* place : container(mainKey())->findChildren<varomint::MagnificationContainer*>())
            if (place->isVisible() && place->config().id.contains("notes.txt")) out << place;
        return out;
    };
    ASSERT_EQ(tiles().size(), 4);
    QWidget* window = container(mainKey())->window();
    const auto frameIn = [window](const QWidget& w) { return QRectF(w.mapTo(window, QPoint(0, 0)), QSizeF(w.size())); };
    const QImage shot = window->grab().toImage();
    render("expanded-folder-shelf-drawn");
    for (varomint::MagnificationContainer* place : tiles()) {
        SCOPED_TRACE(place->config().id.toStdString());
        const QRectF frame = frameIn(*place);
        // The shelf under the tile shows: its copy is not cut off at the tile's slot...
        const QRectF shelf(frame.left(), frame.bottom(), frame.width(), depth);
        EXPECT_TRUE(shownArea(*place->parentWidget()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(shelf))
            << shownArea(*place->parentWidget()).bottom() << " " << shelf.bottom();
        // ...and it is drawn: the band under the tile is not the dock's bare background beside the row.
        const QRect band = QRectF(frame.left() + icon / 4, frame.bottom() + depth / 2, icon / 2, 3).toRect();
        const QColor bare = shot.pixelColor(int(shownArea(*place->parentWidget()).left()) + 1, band.center().y());
        EXPECT_GT(distance(meanColour(shot.copy(band)), bare), 24) << meanColour(shot.copy(band)).name().toStdString()
                                                                   << " on " << bare.name().toStdString();
    }

    // An inline item under the pointer grows out of its slot as far as any tile does.
    varomint::MagnificationContainer* item = tiles().value(2);
    ASSERT_TRUE(item);
    container(mainKey())->magnificationCoordinator().updateContentPosition(item->slotFrame().center().x());
    sim.exec().advance(1s);
    settle();
    item = tiles().value(2);
    ASSERT_TRUE(item && item->layerHost());
    const QRectF drawn = item->layerHost()->drawnRect().translated(frameIn(*item->layerHost()).topLeft());
    EXPECT_GT(drawn.top(), 0);
    EXPECT_LT(drawn.top(), frameIn(*item).top() - icon / 4);
    EXPECT_TRUE(shownArea(*item->parentWidget()).contains(QRectF(drawn.left(), drawn.top(), drawn.width(), frameIn(*item).bottom() - drawn.top())));
    render("expanded-folder-magnified");
}

}  // namespace
