#include "Platform/exec/VirtualExecutor.h"
#include "fixtures/settings/SchemePalette.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settingspages/interactions/FileManagerSettingsSection.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"
#include "VaroMint_Pro/settingspages/filetray/FileTrayPinnedFoldersSettingsSection.h"
#include "VaroMint_Pro/settingspages/filetray/FileTraySettingsPage.h"
#include "fixtures/TestPictures.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <chrono>

namespace settingsfiletray_test {
namespace {

using namespace std::chrono_literals;
using varomint::FileTrayPinnedFolder;
namespace K = varomint::SettingsKeys;

QPalette scheme(bool dark) { return varomint::test::settingsSchemePalette(dark); }

// The strongest ink against the background: the darkest pixel in light, the brightest in dark.
int strongestInk(const QImage& image, bool dark) {
    int best = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            best = std::max(best, dark ? g : 255 - g);
        }
    return best;
}

QList<FileTrayPinnedFolder> pinned(int count) {
    const char* names[] = {"Downloads", "Documents", "Pictures"};
    QList<FileTrayPinnedFolder> folders;
    for (int i = 0; i < count; ++i)
        folders.append({.id = QString::number(i), .path = QStringLiteral("/home/user/") + QString::fromLatin1(names[i]),
                        .displayName = QString::fromLatin1(names[i]), .maxZoneSlots = 4});
    return folders;
}

class FileTrayPagePicturesTest : public ::testing::Test {
protected:
    void settle() {
        sim.exec().advance(600ms);
        sim.exec().runUntilIdle();
        QApplication::processEvents();
    }

    platform::test::SimScope sim;
};

// Drawn in both schemes (into VAROMINT_TEST_PICTURES when it names a folder), the add button of
// a full list is drawn fainter than while a folder can still be added.
TEST_F(FileTrayPagePicturesTest, AFullListDrawsItsAddButtonFainterInBothSchemes) {
    varomint::Defaults& store = varomint::Defaults::standard();
    store.set(K::fileTrayShareTarget(), varomint::FileTrayShareTarget::customApp);
    const QPalette before = QApplication::palette();
    const QString folder = varomint::test::pictureFolder();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QApplication::setPalette(scheme(dark));
        store.set(K::fileTrayPinnedFolders(), pinned(2));
        varomint::FileTraySettingsPage page([] {});
        page.setAttribute(Qt::WA_DontShowOnScreen);
        page.setAutoFillBackground(true);
        page.resize(760, 2200);
        page.show();
        settle();
        auto* section = page.findChild<varomint::FileTrayPinnedFoldersSettingsSection*>();
        ASSERT_NE(section, nullptr);
        QWidget* add = section->addButton();
        const auto drawn = [&] { return page.grab(QRect(add->mapTo(&page, QPoint(0, 0)), add->size())).toImage(); };
        const int open = strongestInk(drawn(), dark);
        store.set(K::fileTrayPinnedFolders(), pinned(3));
        settle();
        const int full = strongestInk(drawn(), dark);
        EXPECT_LT(full, open * 0.75) << "open " << open << ", full " << full;
        if (!folder.isEmpty()) {
            const QString tone = dark ? QStringLiteral("dark") : QStringLiteral("light");
            EXPECT_TRUE(varomint::test::keepPicture(page, tone + QStringLiteral("-filetray")));
            store.set(K::fileTrayPinnedFolders(), {});
            settle();
            EXPECT_TRUE(varomint::test::keepPicture(*section, tone + QStringLiteral("-pinned-empty")));
            store.set(K::preferredFileManager(), varomint::PreferredFileManager::custom);
            store.set(K::customFileManagerBundleId(), QStringLiteral("com.apple.mail"));
            varomint::FileManagerSettingsSection manager(varomint::settingValue(&page, K::preferredFileManager()),
                                                         varomint::settingValue(&page, K::customFileManagerBundleId()));
            manager.setAttribute(Qt::WA_DontShowOnScreen);
            manager.setAutoFillBackground(true);
            manager.resize(760, 200);
            manager.show();
            settle();
            EXPECT_TRUE(varomint::test::keepPicture(manager, tone + QStringLiteral("-filemanager")));
            store.set(K::preferredFileManager(), varomint::PreferredFileManager::systemDefault);
        }
    }
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace settingsfiletray_test
