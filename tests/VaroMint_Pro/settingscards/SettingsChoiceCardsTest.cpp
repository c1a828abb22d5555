#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/cards/ChoiceCard.h"
#include "VaroMint_Pro/settingspages/cards/IndicatorGlyph.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

namespace settingscards_test {
namespace {

using namespace std::chrono_literals;
using varomint::RunningAppIndicatorStyle;
using varomint::SettingsChoiceCards;
namespace K = varomint::SettingsKeys;

// A value held here that counts its writes, for callers without a setting behind the cards.
class CountingValue final : public corvalle::ValueBinding<int> {
public:
    explicit CountingValue(int initial) : value_(initial) {}
    int value() const override { return value_; }
    void setValue(const int& value) override {
        ++writes;
        const bool changed = value != value_;
        value_ = value;
        if (changed && follower_) follower_(value_);
    }
    void follow(Follower follower) override { follower_ = std::move(follower); }
    int writes = 0;

private:
    int value_;
    Follower follower_;
};

class SettingsChoiceCardsTest : public ::testing::Test {
protected:
    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    void settle() { sim.exec().runUntilIdle(); }
    SettingsChoiceCards* indicatorCards() {
        return varomint::settingsChoiceCards<RunningAppIndicatorStyle>(
            "Open App Indicator", QStringLiteral("How the dock marks open apps."),
            varomint::settingValue(&owner, K::runningAppIndicatorStyle(), defaults()),
            {{RunningAppIndicatorStyle::none, "None", [] { return new varomint::IndicatorGlyph(RunningAppIndicatorStyle::none); }},
             {RunningAppIndicatorStyle::dot, "Dot", [] { return new varomint::IndicatorGlyph(RunningAppIndicatorStyle::dot); }},
             {RunningAppIndicatorStyle::card, "Card", [] { return new varomint::IndicatorGlyph(RunningAppIndicatorStyle::card); }}},
            64, &owner);
    }
    static varomint::ChoiceCard* cardOf(const SettingsChoiceCards& cards, int i) {
        return static_cast<varomint::ChoiceCard*>(cards.card(i));
    }
    QList<double> looks(const SettingsChoiceCards& cards) {
        QList<double> out;
        for (int i = 0; i < cards.count(); ++i) out << cards.selectionLook(i);
        return out;
    }

    platform::test::SimScope sim;
    QWidget owner;
};

TEST_F(SettingsChoiceCardsTest, TheHeadingNeedsATitleAndShowsOnlyADescriptionWithText) {
    struct Case {
        QString title;
        std::optional<QString> description;
        bool heading;
        std::optional<QString> shownDescription;
    };
    for (const Case& c : {Case{"", QStringLiteral("Ignored without a title"), false, std::nullopt},
                          Case{"Style", std::nullopt, true, std::nullopt},
                          Case{"Style", QString(), true, std::nullopt},
                          Case{"Style", QStringLiteral("Floating or taskbar"), true, QStringLiteral("Floating or taskbar")}}) {
        SCOPED_TRACE(c.title.toStdString() + " / " + c.description.value_or("<none>").toStdString());
        SettingsChoiceCards cards(c.title, c.description, std::make_shared<CountingValue>(0), {{"A", {}}, {"B", {}}}, 40);
        ASSERT_EQ(cards.heading() != nullptr, c.heading);
        EXPECT_EQ(cards.findChildren<corvalle::SettingsTitleBlock*>().size(), c.heading ? 1 : 0);
        if (!cards.heading()) continue;
        EXPECT_EQ(cards.heading()->title()->text(), c.title);
        const QLabel* description = cards.heading()->description();
        EXPECT_EQ(description ? std::optional(description->text()) : std::nullopt, c.shownDescription);
    }
    // No options: the heading over an empty row.
    SettingsChoiceCards empty("Style", std::nullopt, std::make_shared<CountingValue>(0), {}, 40);
    EXPECT_EQ(empty.count(), 0);
    EXPECT_NE(empty.heading(), nullptr);
}

TEST_F(SettingsChoiceCardsTest, ATapWritesTheSettingAndTheCardsFollowChangesMadeElsewhere) {
    defaults().set(K::globalAnimationSpeed(), 4.0);
    SettingsChoiceCards* cards = indicatorCards();
    ASSERT_EQ(cards->count(), 3);
    const int stored = int(defaults().get(K::runningAppIndicatorStyle()));
    EXPECT_EQ(cards->selected(), stored);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cards->card(i)->isChecked(), i == stored);

    cards->card(2)->click();
    settle();
    EXPECT_EQ(defaults().get(K::runningAppIndicatorStyle()), RunningAppIndicatorStyle::card);
    EXPECT_EQ(looks(*cards), (QList<double>{0, 0, 1}));
    // One accessibility element per card: its title, marked as chosen.
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(cards->card(i));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->text(QAccessible::Name), cards->card(i)->text());
        EXPECT_EQ(bool(element->state().checked), i == 2) << i;
    }

    // Written elsewhere: the look follows without an animation, whatever the speed.
    defaults().set(K::globalAnimationSpeed(), 1.0);
    defaults().set(K::runningAppIndicatorStyle(), RunningAppIndicatorStyle::none);
    settle();
    EXPECT_EQ(looks(*cards), (QList<double>{1, 0, 0}));
    EXPECT_FALSE(cardOf(*cards, 0)->isAnimating());
}

TEST_F(SettingsChoiceCardsTest, ATapWritesEvenWhenSelectedAndAValueMatchingNoCardSelectsNone) {
    auto value = std::make_shared<CountingValue>(7);
    SettingsChoiceCards cards("Spacing", std::nullopt, value, {{"Tight", {}}, {"Normal", {}}, {"Wide", {}}}, 40);
    EXPECT_EQ(cards.selected(), 7);
    EXPECT_EQ(looks(cards), (QList<double>{0, 0, 0}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(cards.card(i)->isChecked());

    cards.card(1)->click();
    EXPECT_EQ(value->value(), 1);
    EXPECT_TRUE(cards.card(1)->isChecked());
    cards.card(1)->click();
    EXPECT_EQ(value->writes, 2) << "the chosen card writes its value again";
    EXPECT_TRUE(cards.card(1)->isChecked()) << "a tap never clears the selection";
}

TEST_F(SettingsChoiceCardsTest, TheTapSpringRunsAtTheAnimationSpeedAndNotAtAllFromFour) {
    const double settle1 = varomint::SpringCurve(0.18, 0.85).settlingTime();
    const auto after = [](double seconds) { return std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(seconds)); };
    struct Case {
        double speed;
        bool animates;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{4, false}}) {
        SCOPED_TRACE(c.speed);
        defaults().set(K::globalAnimationSpeed(), c.speed);
        auto value = std::make_shared<CountingValue>(0);
        SettingsChoiceCards cards("", std::nullopt, value, {{"A", {}}, {"B", {}}}, 40);
        cards.card(1)->click();
        if (!c.animates) {
            EXPECT_EQ(looks(cards), (QList<double>{0, 1}));
            EXPECT_FALSE(cardOf(cards, 1)->isAnimating());
            continue;
        }
        EXPECT_TRUE(cardOf(cards, 1)->isAnimating());
        EXPECT_LT(cards.selectionLook(1), 1);
        // Twice as fast settles in half the time; at 1 it is still moving then.
        sim.exec().advance(after(settle1 / 2 + 0.04));
        EXPECT_EQ(cardOf(cards, 1)->isAnimating(), c.speed == 1);
        sim.exec().advance(after(settle1));
        EXPECT_FALSE(cardOf(cards, 1)->isAnimating());
        EXPECT_EQ(looks(cards), (QList<double>{0, 1}));
    }
}

TEST_F(SettingsChoiceCardsTest, TheSelectedOutlineTakesTheCustomAccentColourOrTheSystemOne) {
    const auto outlineColour = [](const SettingsChoiceCards& cards) {
        QAbstractButton* card = cards.card(0);
        const QImage image = card->grab().toImage();
        return QColor(image.pixel(1, image.height() / 2));
    };
    SettingsChoiceCards cards("", std::nullopt, std::make_shared<CountingValue>(0), {{"A", {}}, {"B", {}}}, 40);
    cards.resize(300, 100);
    cards.show();

    defaults().set(K::customAccentColor(), std::nullopt);
    QColor system = QApplication::palette().color(QPalette::Highlight);
    system.setAlpha(255);
    EXPECT_EQ(outlineColour(cards), system);

    defaults().set(K::customAccentColor(), varomint::CodableColor{1, 0, 0});
    EXPECT_EQ(outlineColour(cards), QColor(255, 0, 0)) << "read on every drawing, opaque";
    // The plain outline of the other card is no accent.
    const QImage other = cards.card(1)->grab().toImage();
    EXPECT_NE(QColor(other.pixel(0, other.height() / 2)), QColor(255, 0, 0));
}

TEST_F(SettingsChoiceCardsTest, LongTitlesAreCutOnOneLineAndEveryCardIsEquallyWide) {
    const QString longTitle = QStringLiteral("A title far too long to fit on the narrow card it is written on");
    SettingsChoiceCards cards("", std::nullopt, std::make_shared<CountingValue>(0),
                              {{"A", {}}, {longTitle, {}}, {"Mid", {}}}, 48);
    SettingsChoiceCards plain("", std::nullopt, std::make_shared<CountingValue>(0), {{"A", [] { return new QWidget; }}, {"B", {}}, {"C", {}}}, 48);
    for (SettingsChoiceCards* c : {&cards, &plain}) {
        c->resize(420, c->sizeHint().height());
        c->show();
    }
    const int width = cards.card(0)->width();
    EXPECT_GT(width, 100);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(cards.card(i)->width(), width, 1) << i;
        EXPECT_EQ(cards.card(i)->height(), plain.card(i)->height()) << i;
    }
    const QString shown = cardOf(cards, 1)->shownTitle();
    EXPECT_NE(shown, longTitle);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(cardOf(cards, 0)->shownTitle(), "A");
    // The preview area is exactly as tall as asked, over the card's width.
    ASSERT_NE(cardOf(plain, 0)->preview(), nullptr);
    const QWidget* area = cardOf(plain, 0)->preview()->parentWidget();
    EXPECT_EQ(area->height(), 48);
    EXPECT_EQ(area->width(), plain.card(0)->width() - 12);
}

}  // namespace
}  // namespace settingscards_test
