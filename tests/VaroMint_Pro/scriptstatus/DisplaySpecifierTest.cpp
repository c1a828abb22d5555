#include "RenamedScreens.h"
#include "ScriptFailure.h"

#include "Platform/core/Platform.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/scripting/DisplaySpecifier.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using scriptstatus_test::RenamedScreens;
using varomint::AutomationCommandError;
using scriptstatus_test::Kind;

// Three displays: the second one is the main screen; the third is named like the first one's
// identifier; two share a name up to case and accents.
class DisplaySpecifierTest : public ::testing::Test {
protected:
    DisplaySpecifierTest() : sim(scriptstatus_test::displays(3)) {}

    // The display number of what the text resolves to, or the failure.
    std::expected<quint32, AutomationCommandError> resolve(const QString& text, RenamedScreens& renamed) {
        const auto screen = varomint::resolveDisplaySpecifier(text, renamed, screenMemory);
        if (!screen) return std::unexpected(screen.error());
        return varomint::ScreenFunctions::displayID(*screen);
    }

    platform::test::SimScope sim;
    varomint::ScreenFunctionsState screenMemory;
    RenamedScreens screens{sim.platform().screens(), {u"Studio Écran"_s, u"studio ecran"_s, u"10-20-1"_s}, 1};
};

TEST_F(DisplaySpecifierTest, MainThenIdentifiersThenNames) {
    RenamedScreens named{sim.platform().screens(), {u"Built-in"_s, u"Main"_s, u"10-20-1"_s}, 1};
    struct Case {
        QString text;
        quint32 display;
    };
    const Case cases[] = {
        {u"main"_s, 2},       // the main screen, not the first one
        {u"MAIN"_s, 2},
        {u"10-20-3"_s, 3},    // identifiers compare exactly
        {u"10-20-1"_s, 1},    // an identifier wins over the third display's name
        {u"built-in"_s, 1},   // names ignore case
        {u"BUILT-ÍN"_s, 1},   // and diacritical marks
    };
    for (const Case& c : cases) {
        const auto display = resolve(c.text, named);
        ASSERT_TRUE(display) << c.text.toStdString() << ": " << display.error().message.toStdString();
        EXPECT_EQ(*display, c.display) << c.text.toStdString();
    }
}

TEST_F(DisplaySpecifierTest, MainIgnoresCaseOnlyAndNeedsAMainScreen) {
    // "Maín" is not the word main: it is looked up as a name and matches no display here.
    const auto accented = resolve(u"Maín"_s, screens);
    ASSERT_FALSE(accented);
    EXPECT_EQ(accented.error().kind, Kind::notFound);

    RenamedScreens noMain{sim.platform().screens(), {u"A"_s, u"Main"_s, u"C"_s}, std::nullopt};
    const auto byName = resolve(u"main"_s, noMain);
    ASSERT_TRUE(byName) << "without a main screen the word is a name";
    EXPECT_EQ(*byName, 2u);
}

TEST_F(DisplaySpecifierTest, UnknownAndSharedNamesFail) {
    const scriptstatus_test::RefusedText cases[] = {
        {u"Projector"_s, Kind::notFound, u"No connected display named \"Projector\". Use get status to list displays."_s},
        {u"10-20-4"_s, Kind::notFound, u"No connected display named \"10-20-4\". Use get status to list displays."_s},
        {u"STUDIO ECRAN"_s, Kind::ambiguous, u"Multiple displays are named \"STUDIO ECRAN\". Use a display id from get status."_s},
        {u"Studio Écran"_s, Kind::ambiguous, u"Multiple displays are named \"Studio Écran\". Use a display id from get status."_s},
    };
    for (const auto& c : cases)
        scriptstatus_test::expectFailure(resolve(c.text, screens), c.kind, c.message, c.text.toStdString());
}

}  // namespace
