#include "tests/VaroMint_Pro/previews/PreviewServiceFixture.h"

#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/settingspages/previews/PreviewActionPickerMenu.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceActionPreview.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceLivePreview.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"
#include "fixtures/TestPictures.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace settingspreviews_test {
namespace {

using namespace previews_test;
using varomint::PreviewContext;

// The three cards and the picker's popover as the light and dark appearances colour them; the
// pictures go to VAROMINT_TEST_PICTURES when it is set.
class PreviewAppearanceLookTest : public PreviewServiceTest {
protected:
    ~PreviewAppearanceLookTest() override { qt.setAppearance({}); }

    void save(const QImage& picture, const QString& name) {
        varomint::test::keepPicture(picture, name);
    }
    void layOut() {
        for (int i = 0; i < 5; ++i) {
            QApplication::sendPostedEvents();
            settle();
        }
    }
    QImage card(PreviewContext context, const QString& name) {
        varomint::PreviewAppearanceLivePreview preview(context, svc());
        preview.resize(640, 200);
        preview.show();
        layOut();
        preview.resize(640, preview.sizeHint().height());
        layOut();
        const QImage picture = preview.grab().toImage();
        save(picture, name);
        return preview.card()->grab().toImage();
    }
    QImage popover(const QString& name) {
        QWidget owner;
        varomint::PreviewActionPickerMenu picker(
            varomint::settingValue(&owner, varomint::SettingsKeys::previewEnabledActionOrder()), false);
        picker.show();
        picker.setPickerShown(true);
        layOut();
        save(picker.grab().toImage(), name + QStringLiteral("-button"));
        const QImage picture = picker.popover()->grab().toImage();
        save(picture, name);
        return picture;
    }
    static double meanLightness(const QImage& image) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 128) continue;
                sum += c.lightnessF();
                ++n;
            }
        return n ? sum / n : 0;
    }

    platform::QtApplication qt;
};

TEST_F(PreviewAppearanceLookTest, TheCardsAndThePopoverFollowTheLightAndDarkAppearance) {
    const struct {
        PreviewContext context;
        const char* name;
    } cards[] = {{PreviewContext::dockPreview, "dock"},
                 {PreviewContext::altTabWindowSwitcher, "switcher"},
                 {PreviewContext::glance, "glance"}};
    for (const auto& c : cards) {
        qt.setAppearance(QString(platform::kNSAppearanceNameAqua));
        const QImage light = card(c.context, QStringLiteral("live-%1-light").arg(c.name));
        qt.setAppearance(QString(platform::kNSAppearanceNameDarkAqua));
        const QImage dark = card(c.context, QStringLiteral("live-%1-dark").arg(c.name));
        ASSERT_FALSE(light.isNull());
        EXPECT_GT(light.width(), 100) << c.name;
        EXPECT_GT(meanLightness(light), meanLightness(dark)) << c.name;
    }
    for (const bool pill : {false, true}) {
        varomint::PreviewAppearanceActionPreview actions(varomint::defaultEnabledPreviewActions(), false, pill, 16);
        actions.resize(actions.sizeHint());
        save(actions.grab().toImage(), QStringLiteral("buttons-%1").arg(pill ? "pill" : "bare"));
    }
    qt.setAppearance(QString(platform::kNSAppearanceNameAqua));
    const QImage light = popover(QStringLiteral("picker-light"));
    qt.setAppearance(QString(platform::kNSAppearanceNameDarkAqua));
    const QImage dark = popover(QStringLiteral("picker-dark"));
    EXPECT_GT(meanLightness(light), meanLightness(dark) + 0.3);
}

}  // namespace
}  // namespace settingspreviews_test
