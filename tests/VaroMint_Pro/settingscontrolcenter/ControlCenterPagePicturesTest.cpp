#include "Platform/exec/VirtualExecutor.h"
#include "fixtures/settings/SchemePalette.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/controlcenter/ControlCenterSettingsPage.h"
#include "VaroMint_Pro/settingspages/controlcenter/DrawerAppsSettingsSection.h"
#include "fixtures/TestPictures.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <chrono>

namespace settingscontrolcenter_test {
namespace {

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

QPalette scheme(bool dark) { return varomint::test::settingsSchemePalette(dark); }

// How far the strongest pixel of the picture stands from the scheme's background.
int strongestInk(const QImage& image, bool dark) {
    int best = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            best = std::max(best, dark ? g - 38 : 236 - g);
        }
    return best;
}

class ControlCenterPagePicturesTest : public ::testing::Test {
protected:
    void settle() {
        sim.exec().advance(600ms);
        sim.exec().runUntilIdle();
        QApplication::processEvents();
    }
    platform::test::SimScope sim;
};

// Drawn in both schemes (into VAROMINT_TEST_PICTURES when it names a folder), the section names
// and the drawer's details stand out from the background: text is not drawn in the wrong scheme.
TEST_F(ControlCenterPagePicturesTest, TheListsAndDetailsAreLegibleInBothSchemes) {
    varomint::Defaults& store = varomint::Defaults::standard();
    QList<varomint::ControlPanelSection> sections = varomint::ControlPanelSection::defaultSections();
    sections[2].isEnabled = false;
    store.set(K::controlPanelSections(), sections);
    const varomint::DockItem finder = varomint::DockItem::App{.bundleIdentifier = QStringLiteral("com.apple.finder"),
                                                              .name = QStringLiteral("Finder"),
                                                              .customIconPath = std::nullopt,
                                                              .applicationPath = std::nullopt};
    store.set(K::drawerApps(), QList<varomint::DockItem>{finder});
    const QPalette before = QApplication::palette();
    const QString folder = varomint::test::pictureFolder();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QApplication::setPalette(scheme(dark));
        varomint::ControlCenterSettingsPage page;
        page.setAttribute(Qt::WA_DontShowOnScreen);
        page.setAutoFillBackground(true);
        page.resize(760, 2000);
        page.show();
        page.drawerApps().selectApp(finder.id());
        settle();
        QWidget& list = page.sectionList();
        const QImage drawnList = page.grab(QRect(list.mapTo(&page, QPoint(0, 0)), list.size())).toImage();
        EXPECT_GT(strongestInk(drawnList, dark), 120);
        QWidget& detail = page.drawerApps().detail();
        const QImage drawnDetail = page.grab(QRect(detail.mapTo(&page, QPoint(0, 0)), detail.size())).toImage();
        EXPECT_GT(strongestInk(drawnDetail, dark), 120);
        if (!folder.isEmpty()) {
            const QString tone = dark ? QStringLiteral("dark") : QStringLiteral("light");
            EXPECT_TRUE(varomint::test::keepPicture(page, tone + QStringLiteral("-controlcenter")));
        }
        // Emptied elsewhere: the placeholders take the lists' and the editor's places, legibly.
        varomint::ActionButtonConfiguration none = store.get(K::actionButtonConfiguration());
        none.buttons.clear();
        store.set(K::actionButtonConfiguration(), none);
        store.set(K::drawerApps(), {});
        settle();
        EXPECT_TRUE(page.drawerApps().showsEmptyState());
        QWidget& emptyDetail = page.drawerApps().detail();
        const QImage drawnEmpty = page.grab(QRect(emptyDetail.mapTo(&page, QPoint(0, 0)), emptyDetail.size())).toImage();
        EXPECT_GT(strongestInk(drawnEmpty, dark), 90);
        if (!folder.isEmpty()) {
            const QString tone = dark ? QStringLiteral("dark") : QStringLiteral("light");
            EXPECT_TRUE(varomint::test::keepPicture(page, tone + QStringLiteral("-controlcenter-empty")));
        }
        store.set(K::drawerApps(), QList<varomint::DockItem>{finder});
    }
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace settingscontrolcenter_test
