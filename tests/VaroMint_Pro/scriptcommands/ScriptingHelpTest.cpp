#include "VaroMint_Pro/scripting/ScriptCommandTable.h"
#include "VaroMint_Pro/scripting/ScriptingDictionary.h"
#include "VaroMint_Pro/scripting/ScriptingHelp.h"
#include "VaroMint_Pro/scripting/SdefCommandParser.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using varomint::buildScriptingHelpText;

// The gdbus line up to the method's name.
const QString kCall = u"gdbus call --session --dest com.varomintpro.VaroMintPro --object-path /com/varomintpro/VaroMintPro --method com.varomintpro.VaroMintPro.Scripting."_s;

QByteArray dictionary(const QByteArray& commands) {
    return "<?xml version=\"1.0\"?><dictionary><suite name=\"S\">" + commands + "</suite></dictionary>";
}

TEST(ScriptingHelp, FallbackIsTheFixedReferenceByteForByte) {
    const QString& text = varomint::fallbackScriptingHelpText();
    EXPECT_EQ(text.toUtf8().size(), 2451);
    EXPECT_EQ(text.split(u'\n').size(), 38);
    EXPECT_FALSE(text.endsWith(u'\n'));
    EXPECT_TRUE(text.startsWith(u"VaroMint Pro D-Bus commands\n\nget help\n  Returns this command reference.\n"_s));
    EXPECT_TRUE(text.endsWith(u"  Example: "_s + kCall +
                              u"SetDockPosition \"<'right'>\" \"{'forDisplay': <'Built-in Display'>}\""_s));
}

TEST(ScriptingHelp, UnusableDictionariesGiveNone) {
    EXPECT_EQ(buildScriptingHelpText(std::nullopt), std::nullopt);
    // Malformed after a complete first command: no partial list.
    EXPECT_EQ(buildScriptingHelpText(dictionary(R"(<command name="get help"></command><command name="x">)").chopped(10)),
              std::nullopt);
    EXPECT_EQ(buildScriptingHelpText(QByteArray("<dictionary><command name=\"get help\"></command><oops></dictionary>")),
              std::nullopt);
    EXPECT_EQ(buildScriptingHelpText(dictionary(R"(<command description="no name"/>)")), std::nullopt);
    EXPECT_EQ(buildScriptingHelpText(dictionary("")), std::nullopt);
}

TEST(ScriptingHelp, OneCommandGivesItsThreeLinesAndEndsWithTheExample) {
    const auto text = buildScriptingHelpText(dictionary(R"(<command name="get help" description="Returns this command reference."/>)"));
    EXPECT_EQ(text, u"VaroMint Pro D-Bus commands\n\nget help\n  Returns this command reference.\n"
                    u"  Example: "_s + kCall + u"GetHelp"_s);
}

TEST(ScriptingHelp, ParametersNamelessCommandsExamplesAndFileOrder) {
    const auto text = buildScriptingHelpText(dictionary(
        R"(<command name="zeta thing"><direct-parameter type="text"/></command>)"
        R"(<command description="dropped"/>)"
        R"(<command name=""/>)"
        R"(<command name="get window" description="One window."><direct-parameter type="text" description="window id"/></command>)"
        R"(<command name="Get Help"><direct-parameter/></command>)"));
    EXPECT_EQ(text, u"VaroMint Pro D-Bus commands\n\n"
                    u"zeta thing\n  Parameter: text\n\n"
                    u"get window\n  One window.\n  Parameter: window id\n"
                    u"  Example: "_s + kCall + u"GetWindow \"<'active'>\"\n\n"
                    u"Get Help"_s);
}

TEST(ScriptingHelp, ParserKeepsTheLastDirectParameterAndDropsAnUnclosedCommand) {
    varomint::SdefCommandParser parser;
    QXmlStreamAttributes first;
    first.append(u"name"_s, u"one"_s);
    parser.didStartElement(u"command", first);
    QXmlStreamAttributes typeOnly;
    typeOnly.append(u"type"_s, u"text"_s);
    parser.didStartElement(u"direct-parameter", typeOnly);
    QXmlStreamAttributes described;
    described.append(u"description"_s, u"the window"_s);
    described.append(u"type"_s, u"text"_s);
    parser.didStartElement(u"direct-parameter", described);
    QXmlStreamAttributes second;
    second.append(u"name"_s, u"two"_s);
    parser.didStartElement(u"command", first);  // "one" again, replacing the open one
    parser.didStartElement(u"command", second);
    parser.didEndElement(u"command");
    parser.didEndElement(u"command");  // nothing open any more
    ASSERT_EQ(parser.commands().size(), 1);
    EXPECT_EQ(parser.commands()[0].name, u"two"_s);
    EXPECT_EQ(parser.commands()[0].directParameter, std::nullopt);
}

TEST(ScriptingHelp, TheProgramsDictionaryListsEveryCommandOfTheTableInOrder) {
    const auto commands = varomint::SdefCommandParser::parse(varomint::scriptingDictionaryXml());
    ASSERT_TRUE(commands);
    const auto& table = varomint::scriptCommandTable();
    ASSERT_EQ(commands->size(), 28);
    for (qsizetype i = 0; i < table.size(); ++i) {
        EXPECT_EQ((*commands)[i].name, table[i].name);
        EXPECT_EQ((*commands)[i].description, table[i].description);
        EXPECT_TRUE(varomint::scriptingCommandExample(table[i].name)) << table[i].name.toStdString();
    }
    const auto text = buildScriptingHelpText(varomint::scriptingDictionaryXml());
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(u"\n\nset window frame\n  Sets a window's frame to \"x,y,width,height\".\n"
                               u"  Parameter: window id or \"active\"\n"
                               u"  Example: "_s + kCall + u"SetWindowFrame \"<'active'>\" \"{'to': <'100,100,900,600'>}\"\n\n"_s));
    EXPECT_TRUE(text->endsWith(u"\n\nlist spaces\n  Returns the desktop spaces of every display as JSON.\n"
                               u"  Example: "_s + kCall + u"ListSpaces"_s));
}

TEST(ScriptingHelp, ExamplesMatchWholeNamesOnly) {
    EXPECT_EQ(varomint::scriptingCommandExample(u"move window"_s),
              kCall + u"MoveWindow \"<'active'>\" \"{'toSpace': <'current'>}\""_s);
    // A command whose named argument may be left out gets an empty map; one with none, nothing.
    EXPECT_EQ(varomint::scriptingCommandExample(u"list windows"_s), kCall + u"ListWindows \"<''>\""_s);
    EXPECT_EQ(varomint::scriptingCommandExample(u"set dock position"_s),
              kCall + u"SetDockPosition \"<'left'>\" \"{}\""_s);
    EXPECT_EQ(varomint::scriptingCommandExample(u"Move Window"_s), std::nullopt);
    EXPECT_EQ(varomint::scriptingCommandExample(u"move"_s), std::nullopt);
}

}  // namespace
