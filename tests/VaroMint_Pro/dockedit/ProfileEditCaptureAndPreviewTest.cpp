// Frames captured only while no drag runs, and the floating copy of a dragged pinned tile.

#include "ProfileEditFixture.h"

#include "VaroMint_Pro/dock/view/edit/ProfileEditCaptureFrame.h"
#include "VaroMint_Pro/dock/view/edit/ProfileEditDragPreview.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIcon.h"
#include "support/KeptPicture.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace dockedit_test;

class ProfileEditCaptureAndPreviewTest : public ProfileEditFixture {};

TEST_F(ProfileEditCaptureAndPreviewTest, FramesAreCapturedOnlyWhileActiveAndAtOnceWhenTurnedOn) {
    QWidget window;
    window.resize(400, 80);
    QWidget row(&window);
    row.setGeometry(20, 10, 300, 60);
    QWidget tile(&row);
    tile.setGeometry(5, 6, 48, 48);
    window.show();  // moves of hidden widgets are held back until they show
    const QString id = dockrow::pinnedItemFrameId(0);
    auto* capture = new ProfileEditCaptureFrame(&tile, id, &registry, true);
    EXPECT_EQ(registry.frame(id), QRectF(25, 16, 48, 48));

    capture->setActive(false);
    tile.move(60, 6);
    row.move(30, 10);
    tile.resize(40, 40);
    EXPECT_EQ(registry.frame(id), QRectF(25, 16, 48, 48));
    capture->setActive(true);
    EXPECT_EQ(registry.frame(id), QRectF(90, 16, 40, 40));
    row.move(0, 10);
    EXPECT_EQ(registry.frame(id), QRectF(60, 16, 40, 40));

    // A tile now at another position reports under that position's id.
    capture->setId(dockrow::pinnedItemFrameId(3));
    EXPECT_EQ(registry.frame(dockrow::pinnedItemFrameId(3)), QRectF(60, 16, 40, 40));
}

TEST_F(ProfileEditCaptureAndPreviewTest, TheDraggedPinnedTileFloatsWhereItStoodMovedByTheDrag) {
    const DockItem a = app("com.a"), docs = folder("/home/u/Documents"), c = app("com.c");
    show({a, docs, c});
    layOut();
    EXPECT_EQ(editor->dragPreview(), std::nullopt);

    editor->coordinator().beginDrag(inputs.pinnedIcons[1].id());
    editor->coordinator().setDragTranslation(QSizeF(30, -5));
    const std::optional<ProfileEditDragPreviewModel> preview = editor->dragPreview();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->item, docs);
    EXPECT_EQ(preview->frameSize, QSizeF(48, 48));
    EXPECT_DOUBLE_EQ(preview->iconSize, 44.16);
    // The tile stood 56 points into the drop area and 5 below its top.
    EXPECT_EQ(preview->offset, QPointF(86, 0));

    // A running tile's drag and a pinned app tile bound to no item float nothing.
    editor->coordinator().beginDrag(QStringLiteral("com.running_42"));
    EXPECT_EQ(editor->dragPreview(), std::nullopt);
    DockAppState unbound;
    unbound.id = QStringLiteral("com.unbound_7");
    inputs.pinnedIcons[0] = DockIconModel(unbound);
    apply();
    editor->coordinator().beginDrag(unbound.id);
    EXPECT_EQ(editor->dragPreview(), std::nullopt);
}

TEST_F(ProfileEditCaptureAndPreviewTest, ThePreviewViewLiesOverTheTileWithRoomForItsLiftAndShadow) {
    const DockItem docs = folder("/home/u/Documents");
    show({app("com.a"), docs, app("com.c")});
    layOut();
    editor->coordinator().beginDrag(inputs.pinnedIcons[1].id());
    editor->coordinator().setDragTranslation(QSizeF(40, -14));

    // A dock row: the drop area at (100, 5) in the window.
    QWidget dock;
    dock.resize(420, 90);
    dock.setAutoFillBackground(true);
    QPalette palette = dock.palette();
    palette.setColor(QPalette::Window, QColor(58, 60, 66));
    palette.setColor(QPalette::WindowText, QColor(235, 235, 240));
    dock.setPalette(palette);
    ProfileEditDragPreview view(&dock);
    view.setModel(editor->dragPreview(), QPointF(100, 5));
    ASSERT_TRUE(view.isVisibleTo(&dock));
    ASSERT_TRUE(view.tileRect());
    EXPECT_EQ(*view.tileRect(), QRectF(196, -4, 48, 48));
    const QMarginsF room = ProfileEditDragPreview::margins({48, 48});
    EXPECT_GE(room.top(), 48 * 0.025 + 6);
    EXPECT_EQ(QRectF(view.geometry()), (*view.tileRect() + room));

    if (const QString folder = varomint::test::pictureFolder(); !folder.isEmpty()) {
        // The row as it stands during the drag, the dragged tile's own place dimmed, in both schemes.
        for (const bool dark : {true, false}) {
            palette.setColor(QPalette::Window, dark ? QColor(58, 60, 66) : QColor(226, 228, 232));
            palette.setColor(QPalette::WindowText, dark ? QColor(235, 235, 240) : QColor(30, 30, 34));
            dock.setPalette(palette);
            view.setPalette(palette);
            std::vector<std::unique_ptr<DockItemIcon>> tiles;
            for (qsizetype i = 0; i < inputs.pinnedIcons.size(); ++i) {
                auto icon = std::make_unique<DockItemIcon>(&dock);
                icon->setPresentation(DockItemIconPresentation::forItem(*ProfileEditTiles::sourceItem(inputs.pinnedIcons[i]), {}));
                icon->setSize(44.16);
                icon->setGeometry(registry.frame(dockrow::pinnedItemFrameId(i))->toRect().translated(0, 20));
                if (i == 1) {
                    auto* dim = new QGraphicsOpacityEffect(icon.get());
                    dim->setOpacity(0.3);
                    icon->setGraphicsEffect(dim);
                }
                icon->show();
                tiles.push_back(std::move(icon));
            }
            view.setModel(editor->dragPreview(), QPointF(100, 25));
            view.raise();
            dock.grab().scaled(840, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .save(folder + (dark ? QStringLiteral("/profile-edit-drag-preview-dark.png")
                                                              : QStringLiteral("/profile-edit-drag-preview-light.png")));
        }
    }

    view.setModel(std::nullopt, {});
    EXPECT_FALSE(view.isVisibleTo(&dock));
}

}  // namespace
