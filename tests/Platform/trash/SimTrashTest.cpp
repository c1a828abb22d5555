#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/files/NativePath.h"
#include "Platform/sim/SimVolumes.h"
#include "Platform/test/SimScope.h"
#include "Platform/trash/Trash.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The simulated desktop's trash: the home trash under the sandbox, a volume the test mounts
// with its own trash folder, and the deletion date taken from the virtual clock.
TEST(SimTrash, ItemsGoToTheTrashOfTheVolumeTheTestMounted) {
    platform::test::SimScope sim;
    platform::Platform& p = sim.platform();
    auto& volumes = dynamic_cast<platform::sim::SimVolumes&>(p.volumes());
    platform::Trash& trash = p.trash();
    platform::FileSystem& fs = p.fileSystem();
    EXPECT_EQ(trash.homeTrash(), p.locations().trash());

    platform::Volume usb;
    usb.root = sim.sandbox() + "/Volumes/USB";
    usb.device = "/dev/sdb1";
    usb.name = "USB";
    ASSERT_TRUE(volumes.mount(usb));
    const QString usbTrash = trash.volumeTrash(usb.root);

    const QString inHome = p.locations().home() + "/note.txt";
    const QString onUsb = usb.root + "/photo.jpg";
    for (const QString& path : {inHome, onUsb}) {
        ASSERT_TRUE(fs.createFile(path, "x"));
        ASSERT_TRUE(trash.moveToTrash(platform::nativePath(path))) << path.toStdString();
        EXPECT_FALSE(fs.exists(path));
    }
    EXPECT_EQ(trash.itemCount(trash.homeTrash()), 1);
    EXPECT_EQ(trash.itemCount(usbTrash), 1);
    const auto entries = trash.entries(usbTrash);
    ASSERT_TRUE(entries && entries->size() == 1);
    EXPECT_EQ(entries->first().originalPath, QFile::encodeName(onUsb));
    EXPECT_EQ(entries->first().deletionDate.toString(Qt::ISODate), p.clock().now().toLocalTime().toString(Qt::ISODate));

    ASSERT_TRUE(trash.empty(trash.homeTrash()));
    EXPECT_EQ(trash.itemCount(trash.homeTrash()), 0);
    EXPECT_EQ(trash.itemCount(usbTrash), 1) << "emptying one trash leaves the others";
}

}  // namespace
