#include "fixtures/dock/ProfilesOnFirstUse.h"
#include "fixtures/settings/PictureLightness.h"

#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/dock/DockContentOptions.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/RunningAppsProfileExclusionMenu.h"
#include "fixtures/TestPictures.h"

#include <QCheckBox>
#include <QImage>
#include <QLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace settingsdock_test {
namespace {

// The page drawn whole in the light and dark appearances; the pictures go to
// VAROMINT_TEST_PICTURES when it is set.
class DockSettingsPagePicturesTest : public ::testing::Test {
protected:
    ~DockSettingsPagePicturesTest() override {
        qt.setAppearance({});
    }
    QImage draw(const QString& appearance, const QString& name) {
        qt.setAppearance(appearance);
        varomint::DockSettingsPage page(nullptr, dockProfiles(), dockProfiles.screenMemory());
        page.resize(720, 800);
        page.show();
        settle();
        page.resize(720, page.rows()->parentWidget()->sizeHint().height() + 40);
        settle();
        const QImage picture = page.grab().toImage();
        if (!varomint::test::pictureFolder().isEmpty()) {
            // The profile exclusion popover, as its button opens it.
            varomint::RunningAppsProfileExclusionMenu* menu = page.contentOptions()->profileExclusionMenu();
            menu->setPickerPresented(true);
            settle();
            if (QWidget* popover = menu->checkBoxes().isEmpty() ? nullptr : menu->checkBoxes().first()->window())
                varomint::test::keepPicture(*popover, name + QStringLiteral("-exclusion"));
            menu->setPickerPresented(false);
            varomint::test::keepPictureInParts(picture, name);
        }
        return picture;
    }
    void settle() {
        for (int i = 0; i < 30; ++i) {
            sim.exec().advance(std::chrono::milliseconds(20));
            sim.processQtEvents();
        }
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    platform::QtApplication qt;
};

TEST_F(DockSettingsPagePicturesTest, ThePageIsDrawnWholeInTheLightAndDarkAppearance) {
    const QImage light = draw(QString(platform::kNSAppearanceNameAqua), QStringLiteral("dock-page-light"));
    const QImage dark = draw(QString(platform::kNSAppearanceNameDarkAqua), QStringLiteral("dock-page-dark"));
    ASSERT_FALSE(light.isNull());
    EXPECT_GT(light.height(), 1200) << "every section, not one screenful";
    EXPECT_GT(varomint::test::meanLightness(light), varomint::test::meanLightness(dark) + 0.3);
}

}  // namespace
}  // namespace settingsdock_test
