#include "PermissionTestFixture.h"

#include "fixtures/settings/PictureLightness.h"

#include "VaroMint_Pro/settingspages/setup/PermissionPreflightSheet.h"
#include "VaroMint_Pro/settingspages/setup/PermissionsOverview.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include "Platform/app/Constants.h"
#include "Platform/app/QtApplication.h"
#include "fixtures/TestPictures.h"

#include <QImage>

#include <chrono>
#include <memory>

namespace settingssetup_test {
namespace {

using varomint::PermissionPreflightSheet;
using varomint::PermissionsOverview;

// Both views drawn as the light and dark appearances colour them; the pictures go to
// VAROMINT_TEST_PICTURES when it is set.
class PermissionLookTest : public PermissionTestFixture {
protected:
    ~PermissionLookTest() override { qt.setAppearance({}); }

    QImage draw(QWidget& view, const QString& name) {
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        settle();
        // Past any opening motion.
        sim.exec().advance(std::chrono::milliseconds(500));
        sim.processQtEvents();
        view.resize(560, view.heightForWidth(560) > 0 ? view.heightForWidth(560) : view.sizeHint().height());
        sim.processQtEvents();
        const QImage picture = view.grab().toImage();
        varomint::test::keepPicture(picture, name);
        return picture;
    }
    platform::QtApplication qt;
};

TEST_F(PermissionLookTest, SheetDrawsItsAccentTileInBothAppearances) {
    for (const QString& appearance : {QString(platform::kNSAppearanceNameAqua), QString(platform::kNSAppearanceNameDarkAqua)}) {
        SCOPED_TRACE(appearance.toStdString());
        qt.setAppearance(appearance);
        PermissionPreflightSheet sheet(corvalle::localValue(1), [] {}, permissions);
        const QImage picture = draw(sheet, QStringLiteral("permission-sheet-") + appearance.mid(16));
        ASSERT_FALSE(picture.isNull());
        // A corner of the 44-point tile, inside its rounding, clear of the symbol.
        const qreal ratio = picture.devicePixelRatio();
        EXPECT_EQ(picture.pixelColor(QPoint(qRound(14 * ratio), qRound(10 * ratio))).rgb(), varomint::resolvedAccentColor().rgb());
    }
}

TEST_F(PermissionLookTest, OverviewFollowsTheAppearance) {
    publishPermissions(Status::granted, Status::denied);
    double lightness[2] = {};
    int i = 0;
    for (const QString& appearance : {QString(platform::kNSAppearanceNameAqua), QString(platform::kNSAppearanceNameDarkAqua)}) {
        qt.setAppearance(appearance);
        PermissionsOverview overview(permissions);
        overview.toggle();
        const QImage picture = draw(overview, QStringLiteral("permissions-overview-") + appearance.mid(16));
        EXPECT_GT(picture.height(), 6 * 60) << "the six rows are drawn open";
        lightness[i++] = varomint::test::meanLightness(picture);
    }
    EXPECT_GT(lightness[0], lightness[1] + 0.2);
}

}  // namespace
}  // namespace settingssetup_test
