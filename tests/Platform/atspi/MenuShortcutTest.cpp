#include "Platform/atspi/MenuShortcut.h"

#include <gtest/gtest.h>

namespace {

using platform::atspi::MenuShortcut;

struct BindingCase {
    const char* binding;
    std::optional<MenuShortcut> expected;
};

// Masks: shift 1, option 2, control 4, no command key 8; Super (Meta) is the command key.
const BindingCase kBindings[] = {
    // Qt's portable sequences.
    {"Ctrl+N", MenuShortcut{"N", 12}},
    {"Ctrl+Shift+S", MenuShortcut{"S", 13}},
    {"Shift+Ctrl+S", MenuShortcut{"S", 13}},
    {"Ctrl+Alt+K", MenuShortcut{"K", 14}},
    {"Meta+Ctrl+F", MenuShortcut{"F", 4}},
    {"Ctrl+Meta+Alt+Shift+K", MenuShortcut{"K", 7}},
    {"Meta+A", MenuShortcut{"A", 0}},
    {"F5", MenuShortcut{"F5", 8}},
    {"Shift+F5", MenuShortcut{"F5", 9}},
    {"Ctrl++", MenuShortcut{"+", 12}},
    {"Ctrl+Shift++", MenuShortcut{"+", 13}},
    {"+", MenuShortcut{"+", 8}},
    {"Ctrl+,", MenuShortcut{",", 12}},
    {"Ctrl+0", MenuShortcut{"0", 12}},
    {"ctrl+n", MenuShortcut{"N", 12}},
    // GTK's mnemonic, path and accelerator.
    {"n;<Alt>f:n;<Primary>n", MenuShortcut{"N", 12}},
    {"s;<Alt>f:s;<Control><Shift>s", MenuShortcut{"S", 13}},
    {";;<Primary>plus", MenuShortcut{"+", 12}},
    {";;<Super>q", MenuShortcut{"Q", 0}},
    {"<Primary>w", MenuShortcut{"W", 12}},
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
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Ctrl+Alt+C"), QStringLiteral("Close Window")), (MenuShortcut{"C", 14}));
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("c;<Alt>f:c;<Alt>c"), QStringLiteral("Close Window")),
              (MenuShortcut{"C", 10}));
}

TEST(MenuShortcutTest, AnOverlongBindingOrKeyIsIgnored) {
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Shift+").repeated(41) + QStringLiteral("Ctrl+N")), (MenuShortcut{"N", 13}));
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Shift+").repeated(42) + QStringLiteral("Ctrl+N")), std::nullopt);
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Ctrl+") + QString(32, u'X')), (MenuShortcut{QString(32, u'X'), 12}));
    EXPECT_EQ(MenuShortcut::parse(QStringLiteral("Ctrl+") + QString(33, u'X')), std::nullopt);
}

}  // namespace
