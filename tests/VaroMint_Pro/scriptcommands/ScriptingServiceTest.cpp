#include "Platform/core/Platform.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/scripting/ScriptCommand.h"
#include "VaroMint_Pro/scripting/ScriptCommandTable.h"
#include "VaroMint_Pro/scripting/ScriptCommands.h"
#include "VaroMint_Pro/scripting/ScriptingDictionary.h"
#include "VaroMint_Pro/scripting/ScriptingHelp.h"
#include "VaroMint_Pro/scripting/ScriptingService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using platform::ScriptCall;
using platform::ScriptFault;
using varomint::ScriptingService;

const QString kPrefix = u"com.varomintpro.VaroMintPro.Error."_s;

struct Case {
    const char* label;
    ScriptCall call;
    QString errorName;  // empty: an answer
    QString text;
};

TEST(ScriptingService, CallsAnswerTextOrTheirCasesError) {
    const QVariantMap none;
    const Case cases[] = {
        {"help", {u"GetHelp"_s, {}}, {}, *varomint::buildScriptingHelpText(varomint::scriptingDictionaryXml())},
        {"frame, no window", {u"SetWindowFrame"_s, {QVariant(7), none}}, kPrefix + u"InvalidParameter"_s,
         u"set window frame requires a window id or \"active\"."_s},
        {"frame, no destination", {u"SetWindowFrame"_s, {u"no such window"_s, QVariantMap{{u"size"_s, u"1,1"_s}}}},
         kPrefix + u"InvalidParameter"_s, u"set window frame requires \"x,y,width,height\"."_s},
        {"profile", {u"SwitchProfile"_s, {QVariant(false)}}, kPrefix + u"InvalidParameter"_s,
         u"switch profile requires a profile name or id."_s},
        {"unknown", {u"Frobnicate"_s, {}}, kPrefix + u"CommandFailed"_s, u"Unknown command."_s},
    };
    platform::NoScriptChannel channel;
    varomint::DockProfileManager profiles(varomint::Defaults::standard());
    varomint::ScreenFunctionsState screenMemory;
    const std::shared_ptr<quellarix::Quellarix> facade = quellarix::Quellarix::create(platform::Platform::current());
    const ScriptingService service(channel, nullptr, profiles, *facade, screenMemory);
    for (const Case& c : cases) {
        const platform::ScriptReply reply = service.answer(c.call);
        if (c.errorName.isEmpty()) {
            ASSERT_TRUE(std::holds_alternative<QString>(reply)) << c.label;
            EXPECT_EQ(std::get<QString>(reply), c.text) << c.label;
        } else {
            ASSERT_TRUE(std::holds_alternative<ScriptFault>(reply)) << c.label;
            EXPECT_EQ(std::get<ScriptFault>(reply).errorName, c.errorName) << c.label;
            EXPECT_EQ(std::get<ScriptFault>(reply).message, c.text) << c.label;
        }
    }
}

// The bus shows exactly the methods the channel answers, with the same argument types.
TEST(ScriptingService, IntrospectionAndMethodsComeFromTheOneTable) {
    const platform::ScriptInterface interface = ScriptingService::scriptInterface();
    EXPECT_EQ(interface.serviceName, u"com.varomintpro.VaroMintPro"_s);
    EXPECT_EQ(interface.objectPath, u"/com/varomintpro/VaroMintPro"_s);
    ASSERT_EQ(interface.methods.size(), 28);

    QXmlStreamReader xml(interface.introspectionXml);
    QList<platform::ScriptMethod> declared;
    QString interfaceName;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"interface") interfaceName = attributes.value(u"name"_s).toString();
        if (xml.name() == u"method") declared.append({attributes.value(u"name"_s).toString(), {}});
        if (xml.name() == u"arg" && attributes.value(u"direction"_s) == u"in")
            declared.last().argumentSignatures.append(attributes.value(u"type"_s).toString());
        if (xml.name() == u"arg" && attributes.value(u"direction"_s) == u"out") {
            EXPECT_EQ(attributes.value(u"type"_s), u"s");
        }
    }
    ASSERT_FALSE(xml.hasError());
    EXPECT_EQ(interfaceName, interface.interfaceName);
    ASSERT_EQ(declared.size(), interface.methods.size());
    for (qsizetype i = 0; i < declared.size(); ++i) {
        EXPECT_EQ(declared[i].name, interface.methods[i].name);
        EXPECT_EQ(declared[i].argumentSignatures, interface.methods[i].argumentSignatures) << declared[i].name.toStdString();
    }
    EXPECT_EQ(interface.methods[22].name, u"SetWindowFrame"_s);
    EXPECT_EQ(interface.methods[22].argumentSignatures, (QStringList{u"v"_s, u"a{sv}"_s}));
}

TEST(ScriptingService, ErrorNamesFollowTheScriptNumbers) {
    EXPECT_EQ(ScriptingService::errorName(-1700), kPrefix + u"InvalidParameter"_s);
    EXPECT_EQ(ScriptingService::errorName(-1728), kPrefix + u"NotFound"_s);
    EXPECT_EQ(ScriptingService::errorName(-10000), kPrefix + u"CommandFailed"_s);
}

// A command declared in the table but answered by no body would reach scripts as unknown.
TEST(ScriptingService, EveryDeclaredCommandHasItsOwnCommandObject) {
    varomint::DockProfileManager profiles(varomint::Defaults::standard());
    varomint::ScreenFunctionsState screenMemory;
    const std::shared_ptr<quellarix::Quellarix> facade = quellarix::Quellarix::create(platform::Platform::current());
    for (const varomint::ScriptCommandEntry& entry : varomint::scriptCommandTable()) {
        const std::unique_ptr<varomint::ScriptCommand> command =
            varomint::makeScriptCommand(entry, nullptr, profiles, *facade, screenMemory);
        ASSERT_TRUE(command) << entry.name.toStdString();
        EXPECT_EQ(command->name(), entry.name);
    }
}

}  // namespace
