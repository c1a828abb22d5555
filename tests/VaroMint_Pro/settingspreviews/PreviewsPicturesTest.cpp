#include "PreviewsTestSupport.h"
#include "Quellarix/Quellarix.h"
#include "fixtures/settings/SchemePalette.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRelatedLink.h"
#include "VaroMint_Pro/settingspages/previews/DockPreviewSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewExcludedAppsSection.h"
#include "VaroMint_Pro/settingspages/previews/PreviewSharedAppearanceSettings.h"
#include "VaroMint_Pro/settingspages/previews/PreviewsSettingsPage.h"
#include "fixtures/TestPictures.h"
#include "support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <chrono>

namespace settingspreviews_test {
namespace {

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

QPalette scheme(bool dark) { return varomint::test::settingsSchemePalette(dark); }

// The share of the picture's pixels drawn near `colour`.
double shareNear(const QImage& image, const QColor& colour) {
    int near = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) < 60)
                ++near;
        }
    return double(near) / std::max(1, image.width() * image.height());
}

class PreviewsPicturesTest : public PreviewsViewFixture {
protected:
    void rest() {
        sim.exec().advance(600ms);
        settle();
    }
};

// Drawn in both schemes (into VAROMINT_TEST_PICTURES when it names a folder); the hover link is
// drawn in the accent colour.
TEST_F(PreviewsPicturesTest, TheDockPreviewAndSharedPanesDrawInBothSchemesWithTheLinkInTheAccent) {
    set(K::enableWindowPreviews(), true);
    set(K::previewHoverAction(), varomint::PreviewHoverAction::previewFullSize);
    set(K::previewExcludedApps(), {"com.apple.mail"});
    varomint::ScreenFunctionsState screenMemory;
    varomint::PreviewService service{windowLibrary(), screenMemory};
    const QPalette before = QApplication::palette();
    const QString folder = varomint::test::pictureFolder();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QApplication::setPalette(scheme(dark));
        QWidget dockPane;
        auto* dockLayout = new QVBoxLayout(&dockPane);
        auto* block = new varomint::DockPreviewSettings(new QLabel(QStringLiteral("(live preview)")), {}, permissions);
        dockLayout->addWidget(block);
        QWidget sharedPane;
        auto* sharedLayout = new QVBoxLayout(&sharedPane);
        sharedLayout->addWidget(new varomint::PreviewSharedAppearanceSettings(service));
        sharedLayout->addWidget(new varomint::PreviewExcludedAppsSection);
        for (QWidget* pane : {&dockPane, &sharedPane}) {
            pane->setAutoFillBackground(true);
            pane->resize(640, 2400);
            show(*pane);
        }
        block->windowsShown()->foldState()->setExpanded(true);
        block->previewCard()->foldState()->setExpanded(true);
        rest();
        rest();
        for (QWidget* pane : {&dockPane, &sharedPane}) {
            pane->resize(640, pane->sizeHint().height());
            rest();
        }

        varomint::SettingsRelatedLink& link = *block->hoverLink();
        const QImage linkPicture = dockPane.grab(QRect(link.mapTo(&dockPane, QPoint(0, 0)), link.size())).toImage();
        EXPECT_GT(shareNear(linkPicture, corvalle::SettingsColors::of(link).accent), 0.005);
        if (!folder.isEmpty()) {
            const QString tone = dark ? QStringLiteral("dark") : QStringLiteral("light");
            EXPECT_TRUE(varomint::test::keepPicture(dockPane, tone + QStringLiteral("-dockpreviews")));
            EXPECT_TRUE(varomint::test::keepPicture(sharedPane, tone + QStringLiteral("-shared")));
            // The whole page of each tab, as the settings window shows its top.
            using Pane = varomint::PreviewsSettingsPage::Pane;
            for (const auto& [pane, name] : {std::pair{Pane::dockPreviews, "page-dock"},
                                             std::pair{Pane::windowSwitcher, "page-switcher"},
                                             std::pair{Pane::shared, "page-shared"}}) {
                varomint::PreviewsSettingsPage page(service, pane, nullptr, permissions);
                page.setAutoFillBackground(true);
                page.resize(700, 1400);
                show(page);
                rest();
                EXPECT_TRUE(varomint::test::keepPicture(page, tone + QStringLiteral("-") + QLatin1String(name)));
            }
        }
    }
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace settingspreviews_test
