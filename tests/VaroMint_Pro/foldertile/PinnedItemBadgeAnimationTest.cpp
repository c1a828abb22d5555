#include "FolderTileFixture.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/folders/tile/PinnedFolderWatch.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/KeptPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace foldertile_test {
namespace {

using namespace varomint;

// A folder tile with its count badge on, scanning a folder under the simulated home.
class PinnedItemBadgeAnimationTest : public ::testing::Test, public FolderFixture {
protected:
    PinnedItemIcon* make(const QString& path) {
        PinnedItemIcon::Fields f;
        f.item = DockItem::Folder{path, QFileInfo(path).fileName(), {}};
        f.icon = DockItemIconPresentation::forItem(f.item, DockItemIconMetrics::current());
        f.showsItemCountBadge = true;
        PinnedItemIcon::Services services{
            .defaults = Defaults::standard(),
            .folderWatch = [this](const QString& at, std::function<void()> changed) { return watch(at, std::move(changed)); },
        };
        tile.reset(PinnedItemIcon::create(std::move(f), std::move(services)));
        tile->resize(tile->sizeHint());
        settle();
        return tile->findChild<PinnedItemIcon*>();
    }
    void setSpeed(double speed) { Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), speed); }
    // Moves time a frame at a time until `done` holds; false when it never does within 2 s.
    template <typename Done>
    bool passUntil(Done done) {
        for (int frame = 0; frame < 120 && !done(); ++frame) pass(16ms);
        return done();
    }
    // Kept for looking at when VAROMINT_TEST_PICTURES names a folder; the result does not depend on it.
    void keepPicture(const QString& name) {
        if (varomint::test::pictureFolder().isEmpty()) return;
        QImage picture(tile->size() * 4, QImage::Format_ARGB32);
        picture.setDevicePixelRatio(4);
        picture.fill(Qt::transparent);
        tile->render(&picture);
        varomint::test::keepPicture(picture, name);
    }

    std::unique_ptr<DockIcon> tile;
};

// The status badge of a folder that goes missing scales up from its centre and fades in, and
// goes the same way when the folder is back; at the highest speed it comes and goes at once.
TEST_F(PinnedItemBadgeAnimationTest, TheStatusBadgeScalesAndFadesInAndOut) {
    for (const double speed : {1.0, 4.0}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        setSpeed(speed);
        const QString box = folder(QStringLiteral("Box"));
        write(box, QStringLiteral("a.txt"));
        PinnedItemIcon* icon = make(box);
        ASSERT_TRUE(passUntil([&] { return icon->folderContents().has_value(); }));
        EXPECT_EQ(icon->statusBadgePresence(), 0);

        QDir(box).removeRecursively();
        watcher().touch(box);
        ASSERT_TRUE(passUntil([&] { return icon->folderAccessState() == FolderAccessState::missing; }));
        if (speed >= 4.0) {
            EXPECT_EQ(icon->statusBadgePresence(), 1);
        } else {
            pass(50ms);
            EXPECT_GT(icon->statusBadgePresence(), 0.05);
            EXPECT_LT(icon->statusBadgePresence(), 0.95);
            EXPECT_DOUBLE_EQ(icon->statusBadgeScale(), icon->statusBadgePresence());
            keepPicture(QStringLiteral("status-badge-entering"));
            pass(1s);
            EXPECT_DOUBLE_EQ(icon->statusBadgePresence(), 1);
        }

        folder(QStringLiteral("Box"));
        watcher().touch(box);
        ASSERT_TRUE(passUntil([&] { return icon->folderAccessState() == FolderAccessState::accessible; }));
        if (speed >= 4.0) {
            EXPECT_EQ(icon->statusBadgePresence(), 0);
        } else {
            pass(50ms);
            EXPECT_GT(icon->statusBadgePresence(), 0.05);  // the missing badge, on its way out
            EXPECT_LT(icon->statusBadgePresence(), 0.95);
            pass(1s);
            EXPECT_EQ(icon->statusBadgePresence(), 0);
            // Gone, not a dot: the smallest scale is not zero, but nothing is drawn at rest.
            EXPECT_DOUBLE_EQ(icon->statusBadgeScale(), DockIconTransitions::kBadgeHiddenScale);
        }
        tile.reset();
        QDir(box).removeRecursively();
    }
}

// The count badge comes and goes on the tile's badge spring when its setting changes.
TEST_F(PinnedItemBadgeAnimationTest, TheCountBadgeScalesInAndOutWithItsSetting) {
    setSpeed(1.0);
    const QString box = folder(QStringLiteral("Counted"));
    write(box, QStringLiteral("a.txt"));
    PinnedItemIcon* icon = make(box);
    ASSERT_TRUE(passUntil([&] { return icon->itemCountBadgeValue().has_value(); }));
    pass(1s);
    ASSERT_EQ(tile->transitions().badgePresence(), 1);

    for (const bool shows : {false, true}) {
        SCOPED_TRACE(shows ? "turned on" : "turned off");
        PinnedItemIcon::Fields fields = icon->fields();
        fields.showsItemCountBadge = shows;
        icon->setFields(fields);
        pass(50ms);
        EXPECT_GT(tile->transitions().badgePresence(), 0.05);
        EXPECT_LT(tile->transitions().badgePresence(), 0.95);
        if (shows) keepPicture(QStringLiteral("count-badge-entering"));
        pass(1s);
        EXPECT_EQ(tile->transitions().badgePresence(), shows ? 1 : 0);
    }
}

}  // namespace
}  // namespace foldertile_test
