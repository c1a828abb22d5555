#include "VaroMint_Pro/folders/TrashActions.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/Locations.h"
#include "Platform/files/NativePath.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimVolumes.h"
#include "Platform/test/SimScope.h"
#include "Platform/trash/Trash.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/folders/FolderKeys.h"

#include <QDir>
#include <QFile>
#include <QMimeData>

#include <gtest/gtest.h>

#include <optional>

namespace varomint {
namespace {

class TrashActionsTest : public ::testing::Test {
protected:
    platform::Platform& platform() { return sim.platform(); }
    platform::Trash& trash() { return platform().trash(); }
    platform::sim::SimVolumes& volumes() { return dynamic_cast<platform::sim::SimVolumes&>(platform().volumes()); }

    QString makeFile(const QString& path) {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
    qint64 itemsIn(const QString& trashDirectory) { return trash().itemCount(trashDirectory); }

    platform::test::SimScope sim;
};

TEST_F(TrashActionsTest, EmptyingAsksFirstUnlessTheConfirmationIsOff) {
    const platform::Volume usb{.root = sim.sandbox() + QStringLiteral("/media/USB"), .device = "/dev/sdb1", .name = "USB"};
    ASSERT_TRUE(volumes().mount(usb));
    struct Case {
        const char* name;
        bool confirm;
        std::optional<int> answer;  // none: no alert may show
        bool emptied;
    };
    const QList<Case> cases{
        {"confirmation off", false, std::nullopt, true},
        {"cancelled", true, 1001, false},
        {"confirmed", true, 1000, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(trash().moveToTrash(platform::nativePath(makeFile(sim.sandbox() + QStringLiteral("/home/a%1.txt").arg(++n)))).has_value());
        ASSERT_TRUE(trash().moveToTrash(platform::nativePath(makeFile(usb.root + QStringLiteral("/b%1.txt").arg(n)))).has_value());
        Defaults::standard().set(SettingsKeys::confirmEmptyTrash(), c.confirm);
        if (c.answer) sim.modal().answer(*c.answer);
        sim.journal().clear();
        confirmAndEmptyTrash(platform());
        sim.exec().runUntilIdle();
        const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
        ASSERT_EQ(alerts.size(), c.answer ? 1 : 0);
        if (!alerts.isEmpty()) {
            EXPECT_EQ(alerts[0].fields.value(QStringLiteral("message")).toString(), std::optional<QString>("Empty Trash?"));
        }
        // Every trash of the user goes, the volume's too.
        EXPECT_EQ(itemsIn(trash().homeTrash()) == 0, c.emptied);
        EXPECT_EQ(itemsIn(trash().volumeTrash(usb.root)) == 0, c.emptied);
    }
}

TEST_F(TrashActionsTest, ADragHoldsVolumesWhenOneOfItsFileURLsIsAMountPoint) {
    const platform::Volume usb{.root = sim.sandbox() + QStringLiteral("/media/USB"), .device = "/dev/sdb1", .name = "USB"};
    ASSERT_TRUE(volumes().mount(usb));
    const QUrl file = QUrl::fromLocalFile(makeFile(sim.sandbox() + QStringLiteral("/home/a.txt")));
    const QUrl folder = QUrl::fromLocalFile(sim.sandbox() + QStringLiteral("/home"));
    struct Case {
        const char* name;
        QList<QUrl> urls;
        bool holdsVolumes;
    };
    const QList<Case> cases{
        {"two files and a disk", {file, folder, QUrl::fromLocalFile(usb.root)}, true},
        {"the disk with a trailing slash", {QUrl::fromLocalFile(usb.root + u'/')}, true},
        {"files only", {file, folder}, false},
        {"a folder inside the disk", {QUrl::fromLocalFile(usb.root + QStringLiteral("/sub"))}, false},
        {"web links only", {QUrl(QStringLiteral("https://example.org/")), QUrl(QStringLiteral("file-like:/media"))}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData drag;
        drag.setUrls(c.urls);
        EXPECT_EQ(dragPasteboardHoldsVolumes(platform(), &drag), c.holdsVolumes);
    }
    EXPECT_FALSE(dragPasteboardHoldsVolumes(platform(), nullptr));
    EXPECT_TRUE(isVolumeURL(platform(), QUrl::fromLocalFile(usb.root)));
    ASSERT_TRUE(volumes().unmount(usb.root));
    EXPECT_FALSE(isVolumeURL(platform(), QUrl::fromLocalFile(usb.root)));
}

TEST_F(TrashActionsTest, OnlyExistingItemsOutsideTheDropCopiesGoToTheTrash) {
    const QString caches = platform().locations().caches();
    const QString temporary = platform().locations().temporary().value();
    struct Case {
        QString path;
        bool create;
        bool movable;
    };
    const QList<Case> cases{
        {sim.sandbox() + QStringLiteral("/home/kept.txt"), true, true},
        {sim.sandbox() + QStringLiteral("/home/gone.txt"), false, false},
        {caches + QStringLiteral("/VaroMintProDrops/copy.png"), true, false},
        {temporary + QStringLiteral("/VaroMintProDrops/copy.png"), true, false},
        {temporary + QStringLiteral("/VaroMintProDrops"), false, false},  // made by the case above
        // A neighbour whose name merely begins like the folder is the user's own.
        {temporary + QStringLiteral("/VaroMintProDropsOld/mine.png"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        if (c.create) makeFile(c.path);
        EXPECT_EQ(canMoveToTrash(platform(), QUrl::fromLocalFile(c.path)), c.movable);
    }
    EXPECT_FALSE(canMoveToTrash(platform(), QUrl(QStringLiteral("https://example.org/a.txt"))));
}

TEST_F(TrashActionsTest, MovingReportsOnTheMainQueueWhetherEverythingWent) {
    const QString a = makeFile(sim.sandbox() + QStringLiteral("/home/a.txt"));
    const QString b = makeFile(sim.sandbox() + QStringLiteral("/home/b.txt"));
    struct Case {
        const char* name;
        QList<QUrl> urls;
        bool ok;
    };
    const QList<Case> cases{
        {"two files", {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}, true},
        {"one already gone", {QUrl::fromLocalFile(a)}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<bool> reported;
        moveToTrash(platform(), c.urls, [&reported](bool ok) { reported = ok; });
        EXPECT_EQ(reported, std::nullopt);  // never from inside the call
        sim.exec().runUntilIdle();
        EXPECT_EQ(reported, std::optional<bool>(c.ok));
    }
    EXPECT_EQ(itemsIn(trash().homeTrash()), 2);
    EXPECT_FALSE(QFile::exists(a));
}

TEST_F(TrashActionsTest, EjectingUnmountsOnlyAMountedVolume) {
    const platform::Volume usb{.root = sim.sandbox() + QStringLiteral("/media/USB"), .device = "/dev/sdb1", .name = "USB"};
    ASSERT_TRUE(volumes().mount(usb));
    const auto mounted = [this] { return platform().volumes().mountedVolumes().size(); };
    const qsizetype before = mounted();
    ejectVolume(platform(), QUrl::fromLocalFile(usb.root + QStringLiteral("/photos")));
    ejectVolume(platform(), QUrl(QStringLiteral("https://example.org/")));
    EXPECT_EQ(mounted(), before);
    ejectVolume(platform(), QUrl::fromLocalFile(usb.root + u'/'));
    EXPECT_EQ(mounted(), before - 1);
    EXPECT_FALSE(isVolumeURL(platform(), QUrl::fromLocalFile(usb.root)));
}

}  // namespace
}  // namespace varomint
