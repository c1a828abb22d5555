#include "Corvalle/controls/SettingsAlert.h"
#include "Corvalle/controls/SettingsDangerButton.h"
#include "Corvalle/controls/SettingsFeather.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsLinkButton.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/controls/SettingsSheetButton.h"

#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace corvalle {
namespace {

using Stops = QList<QPair<double, double>>;

TEST(ScrollFeather, FadesReachFullOpacityTheirLengthInsideEachEdge) {
    EXPECT_EQ(featherStops(200, 10), (Stops{{0.0, 0.0}, {0.05, 1.0}, {0.95, 1.0}, {1.0, 0.0}}));
    EXPECT_EQ(featherStops(200, 0), (Stops{{0.0, 1.0}, {1.0, 1.0}}));  // cut sharply
    EXPECT_EQ(featherStops(10, 30), (Stops{{0.0, 0.0}, {0.5, 1.0}, {0.5, 1.0}, {1.0, 0.0}}));
    EXPECT_EQ(scrollContentMargins(8, true), QMargins(8, 8, 22, 8));
    EXPECT_EQ(scrollContentMargins(8, false), QMargins(8, 8, 8, 8));  // no gutter without scrolling
}

TEST(SettingsAlertTest, OnlyAChosenOkIsReported) {
    using A = SettingsAlert::Action;
    const struct {
        QList<A> actions;
        int response;
        std::optional<A> chosen;
    } cases[] = {
        {{A::ok, A::cancel}, 1000, A::ok},     {{A::ok, A::cancel}, 1001, A::cancel},
        {{A::cancel, A::ok}, 1000, A::cancel}, {{A::cancel, A::ok}, 1001, A::ok},
        {{A::ok}, 1001, std::nullopt},         {{A::ok, A::cancel}, -1000, A::cancel},  // stopped: the last one
        {{}, 1000, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SettingsAlert::chosenAction(c.actions, c.response), c.chosen) << c.response;

    platform::test::SimScope sim;
    QWidget window;
    int heard = 0;
    sim.modal().answer(1001);
    SettingsAlert::show(QStringLiteral("Reset?"), {}, {A::cancel, A::ok}, [&](A) { ++heard; }, &window);
    EXPECT_EQ(heard, 1);
    sim.modal().answer(1000);
    SettingsAlert::show(QStringLiteral("Reset?"), {}, {A::cancel, A::ok}, [&](A) { ++heard; }, &window);
    EXPECT_EQ(heard, 1);  // "Cancel" is not reported
    SettingsAlert::show(QStringLiteral("Reset?"), {}, {A::ok}, [&](A) { ++heard; }, nullptr);
    EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 2);  // no key window, no alert
}

TEST(SettingsDangerButtonTest, OnlyConfirmRunsTheAction) {
    platform::test::SimScope sim;
    int runs = 0;
    SettingsDangerButton button(QStringLiteral("trash"), std::nullopt, QStringLiteral("Delete profile?"), QStringLiteral("It cannot be undone."),
                                [&] { ++runs; });
    sim.modal().answer(1000);  // "Cancel"
    button.click();
    EXPECT_EQ(runs, 0);
    sim.modal().answer(1001);  // "Confirm"
    button.click();
    EXPECT_EQ(runs, 1);
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[0].fields.value(QStringLiteral("buttons")),
              platform::Value(platform::ValueList{QStringLiteral("Cancel"), QStringLiteral("Confirm")}));
}

TEST(SettingsLinkButtonTest, ATextThatIsNoAddressOpensABlankPage) {
    EXPECT_EQ(SettingsLinkButton::addressFromText(QString()), QUrl(QStringLiteral("about:blank")));
    EXPECT_EQ(SettingsLinkButton::addressFromText(QStringLiteral("http://exa mple.org/%zz")), QUrl(QStringLiteral("about:blank")));
    EXPECT_EQ(SettingsLinkButton::addressFromText(QStringLiteral("https://example.org/legal")),
              QUrl(QStringLiteral("https://example.org/legal")));
}

TEST(SettingsSheetTest, TheFlagOpensItAndEveryWayOfClosingClearsIt) {
    platform::test::SimScope sim;
    QWidget host;
    auto shown = localValue(false);
    SettingsSheet sheet(shown, QStringLiteral("Rename Profile"), new QLabel(QStringLiteral("Name")), &host);
    EXPECT_FALSE(sheet.isVisible());
    shown->setValue(true);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_GE(sheet.width(), 380);
    EXPECT_LE(sheet.width(), 420);
    sheet.closeButton()->click();
    EXPECT_FALSE(shown->value());
    EXPECT_FALSE(sheet.isVisible());
    shown->setValue(true);
    sheet.reject();  // Escape
    EXPECT_FALSE(shown->value());

    SettingsSheet bare(localValue(false), std::nullopt, nullptr, &host);
    EXPECT_EQ(bare.closeButton(), nullptr);

    SettingsSheetButton button(std::nullopt, QStringLiteral("gearshape"), std::nullopt, [] { return new QLabel; });
    button.click();
    ASSERT_NE(button.sheet(), nullptr);
    EXPECT_EQ(button.sheet()->closeButton(), nullptr);  // neither title: no title bar
    EXPECT_TRUE(button.isPresented());
    button.sheet()->reject();
    EXPECT_FALSE(button.isPresented());
}

}  // namespace
}  // namespace corvalle
