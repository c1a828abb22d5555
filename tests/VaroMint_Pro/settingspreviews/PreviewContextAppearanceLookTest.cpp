#include "PreviewContextSettingsFixture.h"

#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewContextKeys.h"
#include "fixtures/TestPictures.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QImage>

namespace settingspreviews_test {
namespace {

using varomint::PreviewContext;

// Each surface's appearance settings drawn whole, as the light and dark appearances colour them,
// with every dependent row showing; the pictures go to VAROMINT_TEST_PICTURES when it is set.
class PreviewContextAppearanceLookTest : public PreviewContextSettingsTest {
protected:
    PreviewContextAppearanceLookTest() { quellarix::SystemPermissions::resetProcessStateForTesting(); }
    ~PreviewContextAppearanceLookTest() override {
        qt.setAppearance({});
        service.reset();
        windowLibrary.reset();
    }

    QImage draw(PreviewContext context, const QString& appearance, const QString& name) {
        qt.setAppearance(appearance);
        varomint::PreviewAppearanceSettings view(*service, permissions, context,
                                                 varomint::PreviewAppearanceSettingsContentMode::settings);
        view.resize(640, 400);
        view.show();
        layOut();
        view.resize(640, view.sizeHint().height());
        layOut();
        const QImage picture = view.grab().toImage();
        varomint::test::keepPictureInParts(picture, name);
        return picture;
    }
    void layOut() {
        for (int i = 0; i < 5; ++i) {
            QApplication::sendPostedEvents();
            settle();
        }
    }
    static double meanLightness(const QImage& image) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < image.height(); y += 5)
            for (int x = 0; x < image.width(); x += 5, ++n) sum += image.pixelColor(x, y).lightnessF();
        return n ? sum / n : 0;
    }

    platform::QtApplication qt;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    quellarix::SystemPermissions permissions{sim.platform()};
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<varomint::PreviewService> service = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
};

TEST_F(PreviewContextAppearanceLookTest, EachSurfaceIsDrawnInTheLightAndDarkAppearance) {
    set(varomint::SettingsKeys::showBrowserProfileBadge(), true);
    const std::pair<PreviewContext, const char*> surfaces[] = {{PreviewContext::dockPreview, "dock"},
                                                               {PreviewContext::altTabWindowSwitcher, "switcher"},
                                                               {PreviewContext::glance, "glance"}};
    // The switcher's controls faded while hidden; glance without any control.
    set(varomint::PreviewContextKeys::of(PreviewContext::altTabWindowSwitcher).buttonVisibility,
        varomint::PreviewElementVisibility::hidden);
    set(varomint::PreviewContextKeys::of(PreviewContext::glance).enabledActionOrder, {});
    for (const auto& [context, name] : surfaces) {
        set(varomint::PreviewContextKeys::of(context).compactThreshold, 3);
        const QImage light = draw(context, QString(platform::kNSAppearanceNameAqua),
                                  QStringLiteral("appearance-%1-light").arg(name));
        const QImage dark = draw(context, QString(platform::kNSAppearanceNameDarkAqua),
                                 QStringLiteral("appearance-%1-dark").arg(name));
        ASSERT_FALSE(light.isNull());
        EXPECT_GT(light.height(), 1000) << name << ": every section, not one screenful";
        EXPECT_GT(meanLightness(light), meanLightness(dark) + 0.3) << name;
    }
}

}  // namespace
}  // namespace settingspreviews_test
