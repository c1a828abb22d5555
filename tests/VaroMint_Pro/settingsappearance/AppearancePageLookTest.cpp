#include "AppearancePageFixture.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "fixtures/TestPictures.h"

#include <QImage>
#include <QLayout>

#include <algorithm>
#include <chrono>

namespace settingsappearance_test {
namespace {

// The page drawn whole, as the program's light and dark appearances colour it; the pictures go
// to VAROMINT_TEST_PICTURES when it is set.
class AppearancePageLookTest : public AppearancePageTest {
protected:
    ~AppearancePageLookTest() override { qt.setAppearance({}); }

    QImage draw(const QString& appearance, bool unfolded, const QString& name) {
        qt.setAppearance(appearance);
        open();
        if (unfolded)
            for (auto* block : page->findChildren<corvalle::SettingsAdvancedSection*>()) block->foldState()->setExpanded(true);
        settleMotion();
        const int height = page->rows()->parentWidget()->sizeHint().height() + 40;
        page->resize(720, height);
        settleMotion();
        const QImage picture = page->grab().toImage();
        varomint::test::keepPictureInParts(picture, name);
        page.reset();
        return picture;
    }
    // The folds open on a spring.
    void settleMotion() {
        for (int i = 0; i < 60; ++i) {
            sim.exec().advance(std::chrono::milliseconds(20));
            sim.processQtEvents();
        }
    }
    static double meanLightness(const QImage& image) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7, ++n) sum += image.pixelColor(x, y).lightnessF();
        return n ? sum / n : 0;
    }

    platform::QtApplication qt;
};

TEST_F(AppearancePageLookTest, ThePageIsDrawnInTheApplicationsLightAndDarkAppearance) {
    const QImage light = draw(QString(platform::kNSAppearanceNameAqua), false, QStringLiteral("appearance-light"));
    const QImage dark = draw(QString(platform::kNSAppearanceNameDarkAqua), false, QStringLiteral("appearance-dark"));
    draw(QString(platform::kNSAppearanceNameAqua), true, QStringLiteral("appearance-light-unfolded"));
    draw(QString(platform::kNSAppearanceNameDarkAqua), true, QStringLiteral("appearance-dark-unfolded"));
    ASSERT_FALSE(light.isNull());
    EXPECT_GT(light.height(), 1000) << "the whole page, not one screenful";
    EXPECT_GT(meanLightness(light), meanLightness(dark) + 0.3);
}

}  // namespace
}  // namespace settingsappearance_test
