#include "ProfileStoreTestSupport.h"

#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <QBuffer>
#include <QRegularExpression>

using namespace profiles_test;
using varomint::CustomIconError;
using varomint::CustomIconManager;

namespace {

QByteArray png(int width, int height, QColor color = Qt::red) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class CustomIconsTest : public ProfileStoreFixture {
protected:
    QString folder() { return CustomIconManager::customIconsDirectory(); }
    QStringList stored() { return QDir(folder()).entryList(QDir::Files); }
};

TEST_F(CustomIconsTest, AnImportedPngIsAByteForByteCopyUnderANewName) {
    const QByteArray bytes = png(1024, 512);
    const QString source = writeFile(sim.sandbox() + "/Users/me/Pictures/Logo.png", bytes);
    const auto imported = CustomIconManager::importIcon(source);
    ASSERT_TRUE(imported.has_value()) << imported.error().text.toStdString();
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.png$")
                    .match(QFileInfo(*imported).fileName())
                    .hasMatch())
        << imported->toStdString();
    QFile copy(*imported);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), bytes);

    // Drawn from one bitmap of at most 512 pixels on its long side.
    const auto image = CustomIconManager::loadImage(*imported);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(512, 256));
    EXPECT_EQ(CustomIconManager::downsampledIfLarge(QImage(512, 100, QImage::Format_ARGB32)).size(), QSize(512, 100));
    EXPECT_EQ(CustomIconManager::downsampledIfLarge(QImage(100, 513, QImage::Format_ARGB32)).size(), QSize(99, 512));
}

TEST_F(CustomIconsTest, AFileThatIsNotAnImageIsRefusedWithAClearErrorAndNothingStored) {
    const QString source = writeFile(sim.sandbox() + "/Users/me/Documents/notes.png", "just text, not pixels");
    const auto imported = CustomIconManager::importIcon(source);
    ASSERT_FALSE(imported.has_value());
    EXPECT_EQ(imported.error().kind, CustomIconError::Kind::notAnImage);
    EXPECT_TRUE(imported.error().text.contains("notes.png")) << imported.error().text.toStdString();
    EXPECT_TRUE(stored().isEmpty());

    // Chosen in the panel, it sets no icon either.
    sim.modal().answerOpenPanel({source});
    std::optional<std::optional<QString>> chosen;
    CustomIconManager::chooseIcon([&chosen](std::optional<QString> path) { chosen = path; });
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, std::nullopt);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(CustomIconsTest, AnIconIsStoredWholeOrNotAtAll) {
    const QString source = writeFile(sim.sandbox() + "/Users/me/Pictures/Logo.png", png(16, 16));
    // The write into the folder is cut short (a full disk, or a kill).
    sim.faults().on(platform::sim::kFsWriteAtomically).fail();
    const auto imported = CustomIconManager::importIcon(source);
    ASSERT_FALSE(imported.has_value());
    EXPECT_EQ(imported.error().kind, CustomIconError::Kind::cannotStore);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(CustomIconsTest, OnlyDirectChildrenOfTheIconFolderCountAsOurs) {
    const QString ours = iconFile("mine.png");
    const QString outside = writeFile(sim.sandbox() + "/Users/me/precious.png");
    const QString sibling = writeFile(folder() + "X/other.png");
    const QString nested = writeFile(folder() + "/sub/deep.png");
    QFile::link(outside, folder() + "/link.png");
    QFile::link(sim.sandbox() + "/Users/me", folder() + "/home");
    const struct {
        QString path;
        bool ours;
    } cases[] = {
        {ours, true},
        {folder() + "/../../../precious.png", false},
        {folder() + "/./mine.png", true},
        {sibling, false},
        {nested, false},
        {folder() + "/link.png", false},
        {folder() + "/home/precious.png", false},
        {folder(), false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CustomIconManager::isInsideCustomIconsDirectory(c.path), c.ours) << c.path.toStdString();

    for (const auto& c : cases)
        if (!c.ours) CustomIconManager::deleteIcon(c.path);
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(sibling));
    EXPECT_TRUE(QFile::exists(nested));
    CustomIconManager::deleteIcon(ours);
    EXPECT_FALSE(QFile::exists(ours));
}

TEST_F(CustomIconsTest, TheCacheFollowsChangedAndVanishedFiles) {
    const QString path = iconFile("live.png");
    writeFile(path, png(10, 10, Qt::red));
    ASSERT_EQ(CustomIconManager::loadImage(path)->pixelColor(0, 0), QColor(Qt::red));
    writeFile(path, png(12, 10, Qt::blue));
    // A later modification date, as a real rewrite a moment later has (the two writes here may
    // fall within one clock tick).
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_EQ(CustomIconManager::loadImage(path)->pixelColor(0, 0), QColor(Qt::blue));
    QFile::remove(path);
    EXPECT_EQ(CustomIconManager::loadImage(path), std::nullopt);
}

TEST_F(CustomIconsTest, ScalesAreClampedAndNaturalSizeLeavesNoEntry) {
    CustomIconManager::setScale("/a.png", 2.0);
    CustomIconManager::setScale("/b.png", 0.2);
    CustomIconManager::setScale("/c.png", 1.0005);
    EXPECT_EQ(defaults().get(varomint::SettingsKeys::customIconScales()),
              (QMap<QString, double>{{"/a.png", 1.5}, {"/b.png", 0.5}}));
    CustomIconManager::deleteIcon("/a.png");  // outside the folder: only the scale goes
    EXPECT_EQ(defaults().get(varomint::SettingsKeys::customIconScales()), (QMap<QString, double>{{"/b.png", 0.5}}));
}

TEST_F(CustomIconsTest, TheFirstProfileGivingAnAppAnIconWinsAndTheVersionMovesOnlyOnChange) {
    storeProfiles({profile("default", "D", {app("com.a", QString("/icons/first.png"))}),
                   profile("w", "Work", {app("com.a", QString("/icons/second.png"))})});
    const auto manager = makeManager();
    EXPECT_EQ(CustomIconManager::customIconPath("com.a", std::nullopt), "/icons/first.png");
    const qint64 version = manager->customIconVersion();
    manager->profileEdits().renameProfile("w", "Renamed");
    EXPECT_EQ(manager->customIconVersion(), version) << "nothing icon-related changed";
    manager->itemEdits().replaceConfiguration("default", DockConfiguration{{app("com.a")}});
    EXPECT_EQ(CustomIconManager::customIconPath("com.a", std::nullopt), "/icons/second.png");
    EXPECT_EQ(manager->customIconVersion(), version + 1);
}

}  // namespace
