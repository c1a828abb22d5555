#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"

#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace SLF = varomint::SafeLocalizedFormat;
using varomint::FormatArgument;
using varomint::safeLocalizedFormat;

namespace {

TEST(SafeLocalizedFormatSpecifiers, FindsPlaceholdersInOrderAndSkipsLiteralPercents) {
    using S = SLF::Specifier;
    EXPECT_EQ(SLF::specifiers("%1$@ has %lld items, %.2f%% and %-5s"),
              (QList<S>{{1, u'@'}, {std::nullopt, u'd'}, {std::nullopt, u'f'}, {std::nullopt, u's'}}));
    EXPECT_TRUE(SLF::specifiers("100%% done, 50%% left").isEmpty());
    EXPECT_EQ(SLF::specifiers("%99999999999999999999$@"), (QList<S>{{std::nullopt, u'@'}}));
    EXPECT_EQ(SLF::specifiers("%2$hhx %3$#08.3Lg"), (QList<S>{{2, u'x'}, {3, u'g'}}));
}

TEST(SafeLocalizedFormatSpecifiers, ConversionClasses) {
    const struct {
        const char* conversions;
        char16_t group;
    } table[] = {{"@", u'@'}, {"diuxXocC", u'd'}, {"fFeEgGaA", u'f'}, {"sS", u's'}, {"p", u'p'}, {"n", u'n'}};
    for (const auto& row : table)
        for (const char* c = row.conversions; *c; ++c)
            EXPECT_EQ(SLF::normalizedConversion(QChar(*c)), QChar(row.group)) << *c;
}

TEST(SafeLocalizedFormatVerdict, Table) {
    const struct {
        const char* base;
        const char* localized;
        bool compatible;
    } cases[] = {
        // Numbered in reverse where the English string numbers nothing: the same arguments.
        {"%@ and %@", "%2$@ und %1$@", true},
        // Numbered, with an object and an integer swapped.
        {"%1$@ has %2$lld", "%2$@ hat %1$lld", false},
        {"%1$@ has %2$lld", "%2$lld: %1$@", true},
        {"%1$@ %2$@", "%3$@", false},
        // More placeholders than arguments; fewer is fine.
        {"%@ and %@", "%@, %@ and %@", false},
        {"%@ and %@", "nur %@", true},
        // Introducing a C string, a Unicode string or a Unicode character.
        {"%@", "%s", false},
        {"%@", "%S", false},
        {"%d", "%C", false},
        {"%s and %@", "%s und %@", true},
        // Length modifiers and conversions of one class.
        {"%lld items", "%d Elemente", true},
        {"%f", "%g", true},
        // Widths and precisions beyond a small bound, which would exhaust memory.
        {"%d items", "%2147483647d Elemente", false},
        {"%@", "%.2000@", false},
        {"%f", "%1$99999.1f", false},
        {"%f", "%1024.1024f", true},
        {"%@", "%d", false},
        {"%lld%%", "%lld %%", true},
        {"Open %lld Apps?", "%1$lld Apps öffnen?", true},
        {"No placeholders", "Keine Platzhalter", true},
        // Without numbers the placeholders pair up in order, so a swap of kinds is refused.
        {"%@ of %lld", "%lld von %@", false},
        {"%lld", "%@", false},
        // "%n" would write through an argument.
        {"%d", "%n", false},
        {"%d %d", "%d%n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SLF::isCompatible(c.localized, c.base), c.compatible) << c.base << " -> " << c.localized;
}

TEST(SafeLocalizedFormatFormatting, Table) {
    const struct {
        const char* format;
        QList<FormatArgument> arguments;
        const char* expected;
    } cases[] = {
        {"Restored %lld settings and %lld profile(s).", {12, 2}, "Restored 12 settings and 2 profile(s)."},
        {"Remove %@ from Dock?", {"Mail"}, "Remove Mail from Dock?"},
        {"%2$@ before %1$@", {"a", "b"}, "b before a"},
        {"%.2f|%.1f|%f", {1.5, 0.25, 2.0}, "1.50|0.2|2.000000"},
        {"%e|%g|%G", {1234.5, 0.0001, 1e20}, "1.234500e+03|0.0001|1E+20"},
        {"%05d|%+d|% d|%-4d|", {-42, 7, 7, 3}, "-0042|+7| 7|3   |"},
        {"%x|%#X|%o|%#o|%u", {255, 255, 8, 8, 7}, "ff|0XFF|10|010|7"},
        {"%hhd|%hu", {300, 70000}, "44|4464"},
        {"%5@|%-5@|%.2@", {"ab", "ab", "abcdef"}, "   ab|ab   |ab"},
        {"%C%c", {0x263A, 65}, "\u263A" "A"},
        {"100%% sure, %lld%%", {5}, "100% sure, 5%"},
        {"%@ and %@", {"only"}, "only and "},
        {"count%n done", {1}, "count done"},
        {"%@ is %lld", {7, "x"}, "7 is 0"},
        {"trailing %", {}, "trailing %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SLF::format(c.format, c.arguments), QString::fromUtf8(c.expected)) << c.format;
}

class SafeLocalizedFormatTest : public ::testing::Test {
protected:
    SafeLocalizedFormatTest() : sim(platform::sim::Scenario{}) {}
    void translate(const char* english, const char* translation) { sim.localizer().setTranslation(english, translation); }
    platform::test::SimScope sim;
};

// The verdicts are kept with the translations, for the run.
TEST_F(SafeLocalizedFormatTest, WithoutATranslationTheEnglishStringIsFormatted) {
    EXPECT_EQ(safeLocalizedFormat("Open %lld Apps?", {3}), QStringLiteral("Open 3 Apps?"));
}

TEST_F(SafeLocalizedFormatTest, ATranslationEqualToTheEnglishStringStoresNoVerdict) {
    translate("Hide %@?", "Hide %@?");
    EXPECT_EQ(safeLocalizedFormat("Hide %@?", {"Safari"}), QStringLiteral("Hide Safari?"));
    EXPECT_FALSE(sim.localizer().formatVerdicts().verdict("Hide %@?").has_value());
}

TEST_F(SafeLocalizedFormatTest, ASafeTranslationIsUsedAndItsVerdictKept) {
    translate("Move %@ to %@?", "%2$@: %1$@ verschieben?");
    EXPECT_EQ(safeLocalizedFormat("Move %@ to %@?", {"Mail", "Desktop 2"}), QStringLiteral("Desktop 2: Mail verschieben?"));
    EXPECT_EQ(sim.localizer().formatVerdicts().verdict("Move %@ to %@?"), std::optional<bool>(true));
}

TEST_F(SafeLocalizedFormatTest, AnUnsafeTranslationFallsBackToEnglishForTheRestOfTheRun) {
    translate("Quit %@ (%lld windows)?", "%lld beenden (%@ Fenster)?");
    EXPECT_EQ(safeLocalizedFormat("Quit %@ (%lld windows)?", {"Mail", 2}), QStringLiteral("Quit Mail (2 windows)?"));
    EXPECT_EQ(sim.localizer().formatVerdicts().verdict("Quit %@ (%lld windows)?"), std::optional<bool>(false));

    // A later, sound translation does not overturn the kept verdict.
    translate("Quit %@ (%lld windows)?", "%@ beenden (%lld Fenster)?");
    EXPECT_EQ(safeLocalizedFormat("Quit %@ (%lld windows)?", {"Notes", 5}), QStringLiteral("Quit Notes (5 windows)?"));
}

TEST_F(SafeLocalizedFormatTest, ATranslationThatWritesThroughAnArgumentIsRefused) {
    translate("Closed %lld windows", "%lld Fenster geschlossen%n");
    EXPECT_EQ(safeLocalizedFormat("Closed %lld windows", {4}), QStringLiteral("Closed 4 windows"));
}

TEST_F(SafeLocalizedFormatTest, ATranslationAskingForAHugeFieldFallsBackToEnglish) {
    translate("Showing %lld windows", "%2147483647lld Fenster");
    EXPECT_EQ(safeLocalizedFormat("Showing %lld windows", {7}), QStringLiteral("Showing 7 windows"));
}

}  // namespace
