#include "Corvalle/controls/SettingsAlert.h"
#include "Corvalle/controls/SettingsDangerButton.h"
#include "Corvalle/controls/SettingsFeather.h"
#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsLinkButton.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/controls/SettingsSheetButton.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"

#include <QGraphicsOpacityEffect>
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

// The custom-label form shows its label bare, with no card drawn behind it, dims it under the
// pointer as the card form dims, takes clicks on the label and opens a sheet titled only by
// its sheet title.
TEST(SettingsSheetButtonTest, ACustomLabelIsShownBareAndStillDims) {
    platform::test::SimScope sim;
    QWidget host;
    host.resize(300, 120);
    SettingsSheetButton card(QStringLiteral("Rename"), std::nullopt, std::nullopt, [] { return new QLabel; }, &host);
    SettingsSheetButton custom(
        QStringLiteral("Linked Apps"),
        [] {
            auto* label = new QLabel(QStringLiteral("Choose…"));
            label->setFixedSize(90, 30);
            return label;
        },
        [] { return new QLabel(QStringLiteral("Apps")); }, &host);
    ASSERT_NE(custom.customLabel(), nullptr);
    EXPECT_EQ(card.customLabel(), nullptr);
    custom.resize(custom.sizeHint());
    card.resize(90, 30);
    EXPECT_EQ(custom.size(), QSize(90, 30));
    host.show();

    // A spot inside the card's rounded shape, clear of the text: the card form fills it, the
    // custom form leaves the background as it is.
    QWidget blank(&host);
    blank.resize(90, 30);
    const auto colorAt = [](QWidget& w) { return w.grab().toImage().pixelColor(w.width() - 6, w.height() / 2); };
    EXPECT_NE(colorAt(card), colorAt(blank));
    EXPECT_EQ(colorAt(custom), colorAt(blank));

    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(custom.customLabel()->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    custom.setHovered(true);
    sim.exec().advance(std::chrono::seconds(1));
    custom.grab();
    EXPECT_NEAR(effect->opacity(), 0.7, 1e-3);
    custom.setHovered(false);
    sim.exec().advance(std::chrono::seconds(1));
    custom.grab();
    EXPECT_NEAR(effect->opacity(), 1, 1e-3);

    EXPECT_TRUE(custom.customLabel()->testAttribute(Qt::WA_TransparentForMouseEvents));
    custom.click();
    ASSERT_NE(custom.sheet(), nullptr);
    ASSERT_NE(custom.sheet()->closeButton(), nullptr);
    EXPECT_TRUE(custom.isPresented());
    custom.sheet()->closeButton()->click();
    EXPECT_FALSE(custom.isPresented());

    SettingsSheetButton untitled(std::nullopt, [] { return new QLabel(QStringLiteral("x")); }, [] { return new QLabel; });
    untitled.click();
    ASSERT_NE(untitled.sheet(), nullptr);
    EXPECT_EQ(untitled.sheet()->closeButton(), nullptr);
}

}  // namespace
}  // namespace corvalle
