#include "MenuBrowserFixture.h"

#include "VaroMint_Pro/menubar/CommandPinButton.h"
#include "VaroMint_Pro/menubar/MenuCommandDetail.h"
#include "VaroMint_Pro/menubar/MenuCommandRow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"

#include <QGraphicsOpacityEffect>

namespace {

using namespace std::chrono_literals;
using varomint::CommandPinButton;
using varomint::CommandRowStyle;
using varomint::MenuBarItem;
using varomint::MenuCommandDetail;
using varomint::MenuCommandRow;
using Part = MenuCommandDetail::Part;
using Kind = Part::Kind;

MenuBarItem keyed(std::optional<QString> key, std::optional<std::uint64_t> mask = std::nullopt) {
    return {.id = QUuid::createUuid(), .title = QStringLiteral("New Window"), .shortcutChar = key, .shortcutModifiers = mask};
}

TEST(MenuCommandDetailTest, ShowsTheMenuTitleAndTheShortcutAsTheStyleAndTheItemAllow) {
    const Part file{Kind::menuTitle, QStringLiteral("File")};
    const Part chevron{Kind::chevron, QStringLiteral("chevron.compact.right")};
    const Part commandN{Kind::shortcut, QStringLiteral("Super+N")};
    struct Case {
        const char* name;
        MenuBarItem item;
        std::optional<QString> menuTitle;
        CommandRowStyle style;
        QList<Part> shown;
    };
    const Case cases[] = {
        {"both", keyed(QStringLiteral("n")), QStringLiteral("File"), {true, true}, {file, chevron, commandN}},
        {"no menu title option", keyed(QStringLiteral("n")), QStringLiteral("File"), {false, true}, {commandN}},
        {"no menu title to show", keyed(QStringLiteral("n")), std::nullopt, {true, true}, {commandN}},
        {"no shortcut option", keyed(QStringLiteral("n")), QStringLiteral("File"), {true, false}, {file}},
        {"no key", keyed(std::nullopt), QStringLiteral("File"), {true, true}, {file}},
        {"an empty key", keyed(QString()), QStringLiteral("File"), {true, true}, {file}},
        {"both off", keyed(QStringLiteral("n")), QStringLiteral("File"), {false, false}, {}},
        {"no command key", keyed(QStringLiteral("x"), 8), std::nullopt, {true, true}, {{Kind::shortcut, QStringLiteral("X")}}},
        {"shift and control", keyed(QStringLiteral("k"), 5), std::nullopt, {true, true},
         {{Kind::shortcut, QStringLiteral("Ctrl+Shift+Super+K")}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuCommandDetail::partsFor(c.item, c.menuTitle, c.style), c.shown) << c.name;
        const MenuCommandDetail view(c.item, c.menuTitle, c.style);
        EXPECT_EQ(view.sizeHint().width() == 0, c.shown.isEmpty()) << c.name << ": an empty detail takes no room";
    }
}

class MenuCommandRowTest : public MenuBrowserTest {
protected:
    std::unique_ptr<MenuCommandRow> row(bool enabled) {
        MenuBarItem item = keyed(QStringLiteral("n"));
        item.isEnabled = enabled;
        auto made = std::make_unique<MenuCommandRow>(varomint::ResolvedMenuCommand{QUuid::createUuid(), item, QStringLiteral("File")},
                                                     CommandRowStyle{}, false, [this] { ++toggles; }, [this] { ++invokes; });
        made->resize(300, 36);
        return made;
    }
    static double opacity(const MenuCommandRow& r) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(r.row()->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    }
    int toggles = 0;
    int invokes = 0;
};

TEST_F(MenuCommandRowTest, AnEnabledCommandRunsFromTheRowAndItsPinDoesNotRunIt) {
    auto r = row(true);
    EXPECT_EQ(opacity(*r), 1.0);
    EXPECT_EQ(r->row()->options().title, QStringLiteral("New Window"));
    EXPECT_FALSE(r->row()->hasSubtitle());
    pointer::click(*r->row());
    EXPECT_EQ(invokes, 1);
    pointer::click(*r->pinButton());
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(invokes, 1) << "the pin's click stays with the pin";
}

TEST_F(MenuCommandRowTest, ADisabledCommandIsFadedAndInertButItsPinWorks) {
    auto r = row(false);
    EXPECT_DOUBLE_EQ(opacity(*r), MenuCommandRow::kDisabledOpacity);
    pointer::click(*r->row());
    EXPECT_EQ(invokes, 0);
    pointer::click(*r->pinButton());
    EXPECT_EQ(toggles, 1);
}

class CommandPinButtonTest : public MenuBrowserTest {
protected:
    static void hover(QWidget& w, bool inside) {
        if (inside) {
            pointer::enter(w, QPointF(10, 10));
        } else {
            pointer::leave(w);
        }
    }
};

TEST_F(CommandPinButtonTest, SymbolColourAndTipFollowThePinAndThePointer) {
    const varomint::ColorScheme scheme = varomint::panelColorScheme();
    struct Case {
        bool pinned;
        bool hovered;
        const char* symbol;
        QColor color;
        const char* tip;
    };
    const Case cases[] = {
        {true, false, "pin.fill", varomint::resolvedAccentColor(), "Unpin Command"},
        {true, true, "pin.fill", varomint::resolvedAccentColor(), "Unpin Command"},
        {false, false, "pin", varomint::secondaryColor(scheme), "Pin Command"},
        {false, true, "pin", varomint::primaryColor(scheme), "Pin Command"},
    };
    for (const Case& c : cases) {
        CommandPinButton button(c.pinned, {});
        if (c.hovered) hover(button, true);
        settle(500ms);
        EXPECT_EQ(button.symbolName(), QString::fromLatin1(c.symbol)) << c.pinned << c.hovered;
        EXPECT_EQ(button.symbolColor(), c.color) << c.pinned << c.hovered;
        EXPECT_EQ(button.toolTip(), QString::fromLatin1(c.tip));
        EXPECT_EQ(button.hoverProgress(), c.hovered ? 1.0 : 0.0) << "the circle shows only while hovered";
        EXPECT_EQ(button.size(), QSize(20, 20));
    }
}

TEST_F(CommandPinButtonTest, TheHoverSpringsWhateverTheGlobalAnimationSpeed) {
    set(varomint::SettingsKeys::globalAnimationSpeed(), 4.0);
    CommandPinButton button(false, {});
    hover(button, true);
    EXPECT_LT(button.hoverProgress(), 1.0) << "not at once, although the setting turns animations off";
    settle(500ms);
    EXPECT_DOUBLE_EQ(button.hoverProgress(), 1.0);
    hover(button, false);
    settle(500ms);
    EXPECT_DOUBLE_EQ(button.hoverProgress(), 0.0);
}

TEST_F(CommandPinButtonTest, TheBuildersRedrawTurnsThePinAndItsTip) {
    int toggles = 0;
    CommandPinButton button(false, [&] { ++toggles; });
    pointer::click(button);
    EXPECT_EQ(toggles, 1);
    EXPECT_FALSE(button.isPinned()) << "the button keeps no pin state of its own";
    button.setPinned(true);
    EXPECT_EQ(button.toolTip(), QStringLiteral("Unpin Command"));
    EXPECT_EQ(button.symbolName(), QStringLiteral("pin.fill"));
}

}  // namespace
