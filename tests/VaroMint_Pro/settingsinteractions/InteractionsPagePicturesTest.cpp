#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "fixtures/settings/SchemePalette.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settingspages/interactions/InteractionsSettingsPage.h"
#include "fixtures/TestPictures.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <chrono>

namespace settingsinteractions_test {
namespace {

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

QPalette scheme(bool dark) { return varomint::test::settingsSchemePalette(dark); }

// How far the darkest (light scheme) or brightest (dark scheme) pixel of the picture stands from
// the background: the strongest ink drawn.
int strongestInk(const QImage& image, bool dark) {
    int best = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            best = std::max(best, dark ? g : 255 - g);
        }
    return best;
}

class InteractionsPagePicturesTest : public ::testing::Test {
protected:
    void settle(std::chrono::milliseconds time = 600ms) {
        sim.exec().advance(time);
        sim.exec().runUntilIdle();
        QApplication::processEvents();
    }

    platform::test::SimScope sim;
};

// Drawn in both schemes (into VAROMINT_TEST_PICTURES when it names a folder), a dimmed row's
// ink is fainter than that of the same row active.
TEST_F(InteractionsPagePicturesTest, ADimmedRowIsDrawnFainterInBothSchemes) {
    varomint::Defaults& store = varomint::Defaults::standard();
    store.set(K::hoverToActivate(), true);
    store.set(K::quitAppWhenLastWindowClosed(), true);
    store.set(K::quitAppWhenLastWindowClosedScope(), varomint::LastWindowQuitScope::selectedApps);
    store.set(K::quitAppWhenLastWindowClosedBundleIds(), {"com.apple.mail", "org.example.missing"});
    store.set(K::enableIconGestures(), true);
    const QPalette before = QApplication::palette();
    const QString folder = varomint::test::pictureFolder();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QApplication::setPalette(scheme(dark));
        store.set(K::hapticIntensity(), varomint::HapticIntensity::full);
        varomint::InteractionsSettingsPage page;
        page.setAttribute(Qt::WA_DontShowOnScreen);
        page.setAutoFillBackground(true);
        page.resize(760, 3000);
        page.show();
        for (auto* group : page.findChildren<corvalle::SettingsAdvancedSection*>()) group->foldState()->setExpanded(true);
        settle();
        QWidget* row = page.row(QStringLiteral("interactions.hoverHaptics"));
        ASSERT_NE(row, nullptr);
        // Drawn as part of the page: a widget's own effect shows only where its parent draws it.
        const auto drawn = [&] { return page.grab(QRect(row->mapTo(&page, QPoint(0, 0)), row->size())).toImage(); };
        const int active = strongestInk(drawn(), dark);
        store.set(K::hapticIntensity(), varomint::HapticIntensity::off);
        settle();
        const int dimmed = strongestInk(drawn(), dark);
        EXPECT_LT(dimmed, active * 0.75) << "active " << active << ", dimmed " << dimmed;
        if (!folder.isEmpty()) {
            const QString tone = dark ? QStringLiteral("dark") : QStringLiteral("light");
            page.resize(760, 680);
            settle();
            EXPECT_TRUE(varomint::test::keepPicture(page, tone + QStringLiteral("-top")));
            page.resize(760, 3000);
            settle();
            EXPECT_TRUE(varomint::test::keepPicture(page, tone + QStringLiteral("-whole")));
        }
    }
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace settingsinteractions_test
