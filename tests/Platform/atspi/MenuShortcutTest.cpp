#include "Platform/atspi/MenuShortcut.h"

#include <gtest/gtest.h>

namespace {

using platform::atspi::MenuShortcut;

struct BindingCase {
    const char* binding;
    std::optional<MenuShortcut> expected;
};

// Masks: shift 1, option 2, control 4, no command key 8; Ctrl is the command key.
const BindingCase kBindings[] = {
    // Qt's portable sequences.
    {"Ctrl+N", MenuShortcut{"N", 0}},
    {"Ctrl+Shift+S", MenuShortcut{"S", 1}},
    {"Shift+Ctrl+S", MenuShortcut{"S", 1}},
    {"Ctrl+Alt+K", MenuShortcut{"K", 2}},
    {"Meta+Ctrl+F", MenuShortcut{"F", 4}},
    {"Ctrl+Meta+Alt+Shift+K", MenuShortcut{"K", 7}},
    {"Meta+A", MenuShortcut{"A", 12}},
    {"F5", MenuShortcut{"F5", 8}},
    {"Shift+F5", MenuShortcut{"F5", 9}},
    {"Ctrl++", MenuShortcut{"+", 0}},
    {"Ctrl+Shift++", MenuShortcut{"+", 1}},
    {"+", MenuShortcut{"+", 8}},
    {"Ctrl+,", MenuShortcut{",", 0}},
    {"Ctrl+0", MenuShortcut{"0", 0}},
    {"ctrl+n", MenuShortcut{"N", 0}},
    // GTK's mnemonic, path and accelerator.
    {"n;<Alt>f:n;<Primary>n", MenuShortcut{"N", 0}},
    {"s;<Alt>f:s;<Control><Shift>s", MenuShortcut{"S", 1}},
    {";;<Primary>plus", MenuShortcut{"+", 0}},
    {";;<Super>q", MenuShortcut{"Q", 12}},
    {"<Primary>w", MenuShortcut{"W", 0}},
    // No single key to show.
    {"", std::nullopt},
    {"n;<Alt>f:n;", std::nullopt},
    {"Ctrl+K, Ctrl+C", std::nullopt},
    {"Ctrl+", std::nullopt},
    {"Hyperdrive+N", std::nullopt},
    {";;<Primary", std::nullopt},
    {"<Bogus>n", std::nullopt},
};

TEST(MenuShortcutTest, BindingsOfQtAndGtkBecomeTheKeyAndTheModifierMask) {
    for (const BindingCase& c : kBindings) {
        SCOPED_TRACE(c.binding);
        EXPECT_EQ(MenuShortcut::parse(QString::fromUtf8(c.binding)), c.expected);
    }
}

// Qt names an item's mnemonic where it has no shortcut.
TEST(MenuShortcutTest, AltWithALetterOfTheTitleIsTheMnemonicAndNoShortcut) {
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Alt+C"), QStringLiteral("Close Window")), std::nullopt);
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Alt+W"), QStringLiteral("Close Window")), std::nullopt);
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Alt+Q"), QStringLiteral("Close Window")), (MenuShortcut{"Q", 10}));
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Ctrl+Alt+C"), QStringLiteral("Close Window")), (MenuShortcut{"C", 2}));
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("c;<Alt>f:c;<Alt>c"), QStringLiteral("Close Window")),
              (MenuShortcut{"C", 10}));
}

TEST(MenuShortcutTest, AnOverlongBindingOrKeyIsIgnored) {
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Shift+").repeated(41) + QStringLiteral("Ctrl+N")), (MenuShortcut{"N", 1}));
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Shift+").repeated(42) + QStringLiteral("Ctrl+N")), std::nullopt);
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Ctrl+") + QString(32, u'X')), (MenuShortcut{QString(32, u'X'), 0}));
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Ctrl+") + QString(33, u'X')), std::nullopt);
}

}  // namespace
