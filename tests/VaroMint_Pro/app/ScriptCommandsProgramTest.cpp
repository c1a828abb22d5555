#include "ScriptProgramFixture.h"

#include "VaroMint_Pro/scripting/ScriptingHelp.h"

namespace {

using namespace Qt::StringLiterals;

using ScriptCommandsProgramTest = ScriptProgramTest;

// The launched program answers scripts on the bus, and stops answering once it quit.
TEST_F(ScriptCommandsProgramTest, TheRunningProgramAnswersScriptsUntilItQuits) {
    EXPECT_FALSE(call(u"GetHelp"_s).ok) << "nothing is offered before launch";
    launch();
    const Answer help = call(u"GetHelp"_s);
    ASSERT_TRUE(help.ok) << help.message.toStdString();
    EXPECT_EQ(help.text, varomint::buildScriptingHelpText(varomint::scriptingDictionaryXml()));

    sim.platform().application().terminate();
    settle();
    const Answer after = call(u"GetHelp"_s);
    EXPECT_FALSE(after.ok);
    EXPECT_EQ(after.errorName, u"org.freedesktop.DBus.Error.ServiceUnknown"_s);
}

}  // namespace
