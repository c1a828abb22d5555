#include "Platform/test/SimScope.h"
#include "fixtures/settings/SchemePalette.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetStackInlineEditor.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetsSettingsSection.h"
#include "Corvalle/controls/SettingsReorderableRow.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "Platform/exec/VirtualExecutor.h"
#include "fixtures/TestPictures.h"

#include <QApplication>
#include <QWidget>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <chrono>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

namespace settingsstacks_test {
namespace {

using namespace varomint;

QPalette scheme(bool dark) { return varomint::test::settingsSchemePalette(dark); }

// Drawn in both schemes (into VAROMINT_TEST_PICTURES when it names a folder): the list, an open
// editor with a hidden plug-in and its warning, the Trash and Behavior sections. The warning's
// text must stand out from the page in both.
TEST(WidgetsSettingsPicturesTest, TheTabWithAnOpenStackIsDrawnLegiblyInBothSchemes) {
    platform::test::SimScope sim;
    DockProfileManager profiles(Defaults::standard());
    WidgetMarketplace marketplace(Defaults::standard());
    WidgetStackConfig stack = profiles.stackEdits().createWidgetStack();
    stack.name = QStringLiteral("Desk");
    stack.slotSize = WidgetStackSlotSize::double_;
    for (const char* type : {"clock", "battery", "org.example.gone"})
        stack.widgetInstances.append({.id = QString::fromLatin1(type) + "-1", .typeId = QString::fromLatin1(type)});
    stack.primaryIndex = 0;
    profiles.stackEdits().addWidgetStack(stack);
    profiles.stackEdits().createWidgetStack();

    const QString folder = varomint::test::pictureFolder();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QApplication::setPalette(scheme(dark));
        WidgetsSettingsSection section(profiles, marketplace);
        section.setAttribute(Qt::WA_DontShowOnScreen);
        section.setAutoFillBackground(true);
        section.select(stack.id);
        ASSERT_NE(section.editor(), nullptr);
        section.editor()->toggleExpanded(section.editor()->config().widgetInstances.at(1), false);
        section.resize(640, section.sizeHint().height());
        section.show();
        sim.exec().advance(std::chrono::seconds(1));  // the options and the warning have come in
        // Each level of the page lays out on its own posted request: a few rounds settle them all.
        for (int round = 0; round < 6; ++round) {
            QApplication::processEvents();
            section.resize(640, section.sizeHint().height());
        }
        const QImage picture = section.grab().toImage();
        if (!folder.isEmpty())
            varomint::test::keepPicture(picture, dark ? QStringLiteral("stacks-dark") : QStringLiteral("stacks-light"));
        const QColor page = picture.pixelColor(2, 2);
        int strongest = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                strongest = std::max(strongest, std::abs(qGray(picture.pixel(x, y)) - qGray(page.rgb())));
        EXPECT_GT(strongest, 150);
    }
}

// The selected stack's row lies on the accent at 16 %, in both schemes and with the user's own
// accent; the other rows on the page.
TEST(WidgetsSettingsPicturesTest, TheSelectedRowLiesOnTheAccentAtSixteenPercent) {
    platform::test::SimScope sim;
    DockProfileManager profiles(Defaults::standard());
    WidgetMarketplace marketplace(Defaults::standard());
    const QString first = profiles.stackEdits().createWidgetStack().id;
    const QString other = profiles.stackEdits().createWidgetStack().id;
    const struct {
        const char* what;
        bool dark;
        std::optional<CodableColor> customAccent;
    } cases[] = {{"light", false, std::nullopt}, {"dark", true, std::nullopt}, {"own accent", false, CodableColor{1, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool dark = c.dark;
        ASSERT_TRUE(Defaults::standard().set(SettingsKeys::customAccentColor(), c.customAccent));
        QApplication::setPalette(scheme(dark));
        WidgetsSettingsSection section(profiles, marketplace);
        section.setAttribute(Qt::WA_DontShowOnScreen);
        section.setAutoFillBackground(true);
        section.resize(640, section.sizeHint().height());
        section.show();
        section.select(first);
        section.closeEditor();  // the selection stays
        sim.exec().advance(std::chrono::seconds(1));
        QApplication::processEvents();
        const QImage picture = section.grab().toImage();
        const auto groundOf = [&](const QString& id) {
            const QWidget* row = section.stackList()->rowFor(id);
            return picture.pixelColor(row->mapTo(&section, QPoint(row->width() / 2, 3)));
        };
        const QColor plain = groundOf(other);
        const QColor selected = groundOf(first);
        const QColor accent = c.customAccent ? QColor(Qt::red) : QApplication::palette().color(QPalette::Highlight);
        const auto over = [](double under, double on) { return int(std::lround(under * 0.84 + on * 0.16)); };
        EXPECT_NEAR(selected.red(), over(plain.red(), accent.red()), 3);
        EXPECT_NEAR(selected.green(), over(plain.green(), accent.green()), 3);
        EXPECT_NEAR(selected.blue(), over(plain.blue(), accent.blue()), 3);
    }
}

}  // namespace
}  // namespace settingsstacks_test
