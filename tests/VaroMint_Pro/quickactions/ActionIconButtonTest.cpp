#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/systemwidgets/controls/ActionIconButton.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "support/PointerEvents.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <memory>

namespace {

using varomint::ActionIconButton;
using varomint::DockCardState;

class ActionIconButtonTest : public ::testing::Test {
protected:
    std::unique_ptr<ActionIconButton> make(ActionIconButton::Options options) {
        auto button = std::make_unique<ActionIconButton>(std::move(options));
        button->show();
        return button;
    }
    // The pointer comes onto the part of the button that follows it.
    static void enter(ActionIconButton& b) {
        QWidget* tracked = b.button() ? static_cast<QWidget*>(b.button()) : &b;
        const QPointF at(2, 2);
        pointer::enter(*tracked, at);
    }
    static void leave(ActionIconButton& b) {
        QWidget* tracked = b.button() ? static_cast<QWidget*>(b.button()) : &b;
        pointer::leave(*tracked);
    }

    platform::test::SimScope sim;
};

TEST_F(ActionIconButtonTest, TheCardRadiusAndContentScaleFollowTheSize) {
    struct Case {
        const char* name;
        std::optional<double> size, override;
        double radius, scale;
    } cases[] = {
        {"the drawer's 36 points without an override", 36, std::nullopt, 36 * 0.18, 1},
        {"14 points: the 4 point minimum, drawn at 14/18", 14, std::nullopt, 4, 14.0 / 18},
        {"no size: full width, radius 12", std::nullopt, std::nullopt, 12, 1},
        {"an override wins", 36, 10, 10, 1},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ActionIconButton::cardCornerRadius(c.size, c.override), c.radius) << c.name;
        EXPECT_DOUBLE_EQ(ActionIconButton::contentScale(c.size), c.scale) << c.name;
    }
}

TEST_F(ActionIconButtonTest, ASizeIsTheSquareAndNoSizeFillsTheRowAt36PointsHigh) {
    auto small = make({.icon = QStringLiteral("gearshape"), .size = 14});
    EXPECT_EQ(small->size(), QSize(14, 14));
    auto wide = make({.icon = QStringLiteral("gearshape")});
    EXPECT_EQ(wide->height(), 36);
    EXPECT_EQ(wide->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    wide->resize(120, 36);
    EXPECT_EQ(wide->width(), 120);
}

TEST_F(ActionIconButtonTest, AnEmptyIconDrawsTheQuestionMark) {
    EXPECT_EQ(ActionIconButton::glyphName(QString()), "questionmark");
    EXPECT_EQ(ActionIconButton::glyphName(QStringLiteral("tray.full")), "tray.full");
}

TEST_F(ActionIconButtonTest, TheGlyphTakesTheAccentOnlyWhenHoveredWithAnActionAndNoCard) {
    const QColor accent(10, 100, 250), primary(Qt::black), secondary(Qt::gray), tint(Qt::red);
    struct Case {
        const char* name;
        bool backgrounds, hovered, action;
        std::optional<QColor> tint;
        bool pinned;
        QColor expected;
    } cases[] = {
        {"no card, hovered, action: accent over the tint", false, true, true, tint, false, accent},
        {"no card, hovered, no action: the tint", false, true, false, tint, false, tint},
        {"a card keeps the tint while hovered", true, true, true, tint, false, tint},
        {"pinned without a tint: primary", true, false, true, std::nullopt, true, primary},
        {"not pinned without a tint: secondary", true, false, true, std::nullopt, false, secondary},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionIconButton::glyphColor(c.backgrounds, c.hovered, c.action, c.tint, c.pinned, accent, primary,
                                               secondary),
                  c.expected)
            << c.name;
}

TEST_F(ActionIconButtonTest, HoveringShowsTheCountOnlyWhenThereIsOneAndFocusesTheCardOnlyWithSomethingToDo) {
    int runs = 0;
    auto counted = make({.icon = QStringLiteral("tray.full"), .size = 36, .infoCount = 0, .action = [&runs] { ++runs; }});
    EXPECT_FALSE(counted->showsCount());
    enter(*counted);
    EXPECT_TRUE(counted->showsCount()) << "a count of 0 still shows";
    EXPECT_EQ(counted->cardState(), DockCardState::focused);
    leave(*counted);
    EXPECT_FALSE(counted->showsCount());
    EXPECT_EQ(counted->cardState(), DockCardState::idle);

    auto plain = make({.icon = QStringLiteral("gearshape"), .size = 36, .action = [] {}});
    enter(*plain);
    EXPECT_FALSE(plain->showsCount()) << "without a count the glyph never hides";

    auto inert = make({.icon = QStringLiteral("gearshape"), .size = 36});
    EXPECT_EQ(inert->button(), nullptr) << "no action, nothing to click";
    enter(*inert);
    EXPECT_TRUE(inert->isHovered());
    EXPECT_EQ(inert->cardState(), DockCardState::idle);
    EXPECT_FALSE(inert->cardIsHovered()) << "hovered with neither an action nor a count keeps the resting card";

    counted->setInfoCount(std::nullopt);
    enter(*counted);
    EXPECT_FALSE(counted->showsCount());
}

TEST_F(ActionIconButtonTest, ThePinBadgeSaysWhatItWillDoAndAClickOnItRunsOnlyTheToggle) {
    int actions = 0, toggles = 0;
    auto pinned = make({.icon = QStringLiteral("gearshape"),
                        .size = 36,
                        .action = [&actions] { ++actions; },
                        .isPinned = true,
                        .onTogglePin = [&toggles] { ++toggles; }});
    ASSERT_TRUE(pinned->pinToggle());
    EXPECT_EQ(pinned->pinBadgeSymbol(), "pin.slash.fill");
    EXPECT_EQ(pinned->pinToggle()->toolTip(), "Unpin from dock");
    pointer::click(*pinned->pinToggle(), QPointF(pinned->pinToggle()->rect().center()));
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(actions, 0);
    pointer::click(*pinned->button(), QPointF(10, 10));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(toggles, 1);

    auto unpinned = make({.icon = QStringLiteral("gearshape"), .onTogglePin = [] {}});
    EXPECT_EQ(unpinned->pinBadgeSymbol(), "pin");
    EXPECT_EQ(unpinned->pinToggle()->toolTip(), "Pin to dock");
    // The badge reaches past the frame's corner and is still drawn whole.
    EXPECT_TRUE(unpinned->rect().contains(unpinned->pinToggle()->geometry()));

    auto none = make({.icon = QStringLiteral("gearshape"), .action = [] {}});
    EXPECT_EQ(none->pinToggle(), nullptr);
}

TEST_F(ActionIconButtonTest, TheCardFollowsTheBackgroundsSetting) {
    auto button = make({.icon = QStringLiteral("gearshape"), .size = 36, .action = [] {}});
    EXPECT_TRUE(button->showBackgrounds());
    varomint::Defaults::standard().set(varomint::SettingsKeys::showActionButtonBackgrounds(), false);
    sim.exec().runUntilIdle();
    EXPECT_FALSE(button->showBackgrounds());
    enter(*button);
    EXPECT_EQ(button->glyphColor(), varomint::resolvedAccentColor()) << "without a card the hovered glyph shows the accent";
}

}  // namespace
