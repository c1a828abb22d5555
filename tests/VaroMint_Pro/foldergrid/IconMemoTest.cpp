#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/folders/DockItemOpensAsFolder.h"
#include "VaroMint_Pro/folders/MemoizedDockItemIcon.h"
#include "VaroMint_Pro/folders/RasterizedIcon.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace varomint {
namespace {

DockItemIconMemo::Key key(int i, double pointSize = 40, ColorScheme scheme = ColorScheme::light) {
    return {QStringLiteral("item-%1").arg(i), scheme, 0, pointSize};
}

QImage filled(QColor color, int side = 8) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

TEST(IconMemoTest, TheKeyLeastRecentlyStoredOrFoundIsEvictedAtCapacity) {
    DockItemIconMemo memo;
    for (int i = 0; i < DockItemIconMemo::kCapacity; ++i) memo.store(filled(Qt::red), key(i));
    ASSERT_EQ(memo.count(), 512);
    // Found just before, the oldest key is saved; the next oldest goes instead.
    ASSERT_TRUE(memo.icon(key(0)));
    memo.store(filled(Qt::blue), key(512));
    EXPECT_EQ(memo.count(), 512);
    EXPECT_TRUE(memo.icon(key(0)));
    EXPECT_FALSE(memo.icon(key(1)));
    EXPECT_TRUE(memo.icon(key(512)));
    const QList<DockItemIconMemo::Key> order = memo.order();
    EXPECT_EQ(order.size(), 512);
    EXPECT_EQ(order.first(), key(2));
    EXPECT_EQ(order.last(), key(512));
}

TEST(IconMemoTest, StoringAgainReplacesTheImageButKeepsItsPlace) {
    DockItemIconMemo memo;
    memo.store(filled(Qt::red), key(0));
    memo.store(filled(Qt::green), key(1));
    memo.store(filled(Qt::blue), key(0));
    EXPECT_EQ(memo.order(), (QList<DockItemIconMemo::Key>{key(0), key(1)}));
    EXPECT_EQ(memo.icon(key(0))->pixelColor(0, 0), QColor(Qt::blue));
    // A lookup of the most recent key leaves the order alone; of another, moves it last.
    memo.icon(key(1));
    EXPECT_EQ(memo.order(), (QList<DockItemIconMemo::Key>{key(0), key(1)}));
    memo.icon(key(0));
    EXPECT_EQ(memo.order(), (QList<DockItemIconMemo::Key>{key(1), key(0)}));
    memo.removeAll();
    EXPECT_EQ(memo.count(), 0);
    EXPECT_FALSE(memo.icon(key(0)));
}

TEST(IconMemoTest, KeysDifferingInAnyFieldAreDifferentEntries) {
    DockItemIconMemo memo;
    const DockItemIconMemo::Key base = key(0, 40);
    DockItemIconMemo::Key version = base;
    version.customIconVersion = 1;
    const DockItemIconMemo::Key variants[] = {base, key(0, 40.5), key(0, 40, ColorScheme::dark), version, key(1, 40)};
    for (int i = 0; i < 5; ++i) memo.store(filled(QColor::fromHsv(i * 60, 255, 255)), variants[i]);
    EXPECT_EQ(memo.count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(memo.icon(variants[i])->pixelColor(0, 0).rgb(), QColor::fromHsv(i * 60, 255, 255).rgb()) << i;
}

TEST(IconMemoTest, IconsAreRasterizedAtTwoPixelsPerPoint) {
    const QImage source = filled(Qt::red, 128);
    const QImage zero = rasterizedIcon(source, 0);
    EXPECT_EQ(zero.cacheKey(), source.cacheKey());
    EXPECT_EQ(rasterizedIcon(source, 0.4).cacheKey(), source.cacheKey()) << "less than one pixel";
    EXPECT_EQ(rasterizedIcon(source, -3).cacheKey(), source.cacheKey());

    const QImage twenty = rasterizedIcon(source, 20);
    EXPECT_EQ(twenty.size(), QSize(40, 40));
    EXPECT_DOUBLE_EQ(twenty.devicePixelRatio(), 2);
    EXPECT_EQ(twenty.deviceIndependentSize(), QSizeF(20, 20));
    EXPECT_EQ(twenty.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(twenty.pixelColor(39, 39), QColor(Qt::red));
    EXPECT_EQ(rasterizedIcon(source, 40.75).size(), QSize(81, 81));
}

class IconViewTest : public ::testing::Test {
protected:
    QString sandboxPath(const QString& name) const { return sim.sandbox() + u'/' + name; }
    platform::FileSystem& fs() { return sim.platform().fileSystem(); }

    platform::test::SimScope sim;
    DockItemIconMemo memo;
};

TEST_F(IconViewTest, AFileItemOpensAsAFolderOnlyWhileItsPathIsADirectory) {
    ASSERT_TRUE(fs().createDirectory(sandboxPath("Projects")));
    ASSERT_TRUE(fs().createFile(sandboxPath("notes.txt"), "x"));
    ASSERT_TRUE(fs().createSymbolicLink(sandboxPath("shortcut"), sandboxPath("Projects")));
    struct Case {
        DockItem item;
        bool opens;
    };
    const Case cases[] = {
        {DockItem::Folder{"/nowhere/at/all", "all", std::nullopt}, true},
        {DockItem::File{sandboxPath("Projects"), "Projects", std::nullopt}, true},
        {DockItem::File{sandboxPath("shortcut"), "shortcut", std::nullopt}, true},
        {DockItem::File{sandboxPath("notes.txt"), "notes.txt", std::nullopt}, false},
        {DockItem::File{sandboxPath("missing"), "missing", std::nullopt}, false},
        {DockItem::Url{"https://example.com", "Example", std::nullopt, std::nullopt}, false},
        {DockItem::App{"com.example.app", "App", std::nullopt, std::nullopt}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.displayName().toStdString());
        EXPECT_EQ(opensAsFolder(c.item), c.opens);
    }
    // Asked anew on every read.
    ASSERT_TRUE(fs().remove(sandboxPath("notes.txt")));
    ASSERT_TRUE(fs().createDirectory(sandboxPath("notes.txt")));
    EXPECT_TRUE(opensAsFolder(DockItem::File{sandboxPath("notes.txt"), "notes.txt", std::nullopt}));
}

TEST_F(IconViewTest, AnIconIsResolvedOnceOffTheMainThreadAndThenDrawnFromTheMemo) {
    const DockItem item = DockItem::Folder{sandboxPath("Projects"), "Projects", std::nullopt};
    MemoizedDockItemIcon first(item, 40, {}, nullptr, nullptr, &memo);
    EXPECT_FALSE(first.displayedImage());
    first.show();
    EXPECT_TRUE(first.isResolving());
    EXPECT_EQ(memo.count(), 0) << "nothing is stored before the work has run";
    sim.exec().runUntilIdle();
    EXPECT_FALSE(first.isResolving());
    ASSERT_TRUE(first.displayedImage());
    EXPECT_EQ(first.displayedImage()->size(), QSize(80, 80));
    EXPECT_EQ(memo.count(), 1);
    EXPECT_EQ(memo.order().first(), first.key());
    EXPECT_EQ(first.key().pointSize, 40);

    MemoizedDockItemIcon second(item, 24, {}, nullptr, nullptr, &memo);
    second.show();
    EXPECT_FALSE(second.isResolving()) << "the memo already holds the icon";
    EXPECT_EQ(second.displayedImage()->cacheKey(), first.displayedImage()->cacheKey());
}

TEST_F(IconViewTest, TheKeyUsesTheFanOutIconSizeButNeverLessThanFortyPoints) {
    const DockItem item = DockItem::Folder{"/a", "a", std::nullopt};
    MemoizedDockItemIcon view(item, 30, {}, nullptr, nullptr, &memo);
    const struct {
        double setting;
        double pointSize;
    } cases[] = {{40, 40}, {30, 40}, {40.5, 40.5}, {64, 64}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Defaults::standard().set(SettingsKeys::fanOutIconSize(), c.setting));
        EXPECT_EQ(view.key().pointSize, c.pointSize) << c.setting;
    }
}

TEST_F(IconViewTest, AViewStillResolvingFollowsANewIconSize) {
    MemoizedDockItemIcon view(DockItem::Folder{"/a", "a", std::nullopt}, 40, {}, nullptr, nullptr, &memo);
    view.show();
    ASSERT_TRUE(view.isResolving());
    ASSERT_TRUE(Defaults::standard().set(SettingsKeys::fanOutIconSize(), 64.0));
    sim.exec().runUntilIdle();
    ASSERT_EQ(memo.count(), 1);
    EXPECT_EQ(memo.order().first().pointSize, 64);
    EXPECT_EQ(view.displayedImage()->size(), QSize(128, 128));
}

TEST_F(IconViewTest, AResolvedIconStaysAfterTheAppearanceChangesAndAVanishedViewStoresNothing) {
    const DockItem item = DockItem::Folder{"/a", "a", std::nullopt};
    MemoizedDockItemIcon view(item, 40, {}, nullptr, nullptr, &memo);
    QPalette light = view.palette();
    light.setColor(QPalette::Window, Qt::white);
    view.setPalette(light);
    view.show();
    sim.exec().runUntilIdle();
    ASSERT_TRUE(view.resolved());
    const qint64 shown = view.displayedImage()->cacheKey();

    QPalette dark = light;
    dark.setColor(QPalette::Window, Qt::black);
    view.setPalette(dark);
    EXPECT_EQ(view.key().colorScheme, ColorScheme::dark);
    EXPECT_FALSE(view.isResolving());
    EXPECT_FALSE(memo.icon(view.key()));
    ASSERT_TRUE(view.displayedImage());
    EXPECT_EQ(view.displayedImage()->cacheKey(), shown);

    memo.removeAll();
    {
        MemoizedDockItemIcon gone(DockItem::Folder{"/b", "b", std::nullopt}, 40, {}, nullptr, nullptr, &memo);
        gone.show();
        EXPECT_TRUE(gone.isResolving());
    }
    sim.exec().runUntilIdle();
    EXPECT_EQ(memo.count(), 0);
}

}  // namespace
}  // namespace varomint
