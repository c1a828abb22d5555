#include "VaroMint_Pro/scripting/ScriptingService.h"

#include "VaroMint_Pro/scripting/ScriptCommandTable.h"
#include "VaroMint_Pro/scripting/ScriptCommands.h"
#include "VaroMint_Pro/scripting/ScriptingDictionary.h"

#include <QMetaType>

namespace varomint {

using namespace Qt::StringLiterals;
using Argument = ScriptCommandEntry::Argument;

bool ScriptingService::start() {
    if (!opened_.isActive()) opened_ = channel_.open(scriptInterface(), [this](const platform::ScriptCall& call) { return answer(call); });
    return opened_.isActive();
}

platform::ScriptInterface ScriptingService::scriptInterface() {
    platform::ScriptInterface interface{QString::fromLatin1(kScriptingServiceName), QString::fromLatin1(kScriptingObjectPath),
                                        QString::fromLatin1(kScriptingInterfaceName), scriptingIntrospectionXml(), {}};
    for (const ScriptCommandEntry& entry : scriptCommandTable()) {
        platform::ScriptMethod method{entry.methodName, {}};
        if (entry.direct != Argument::none) method.argumentSignatures.append(u"v"_s);
        if (entry.named != Argument::none) method.argumentSignatures.append(u"a{sv}"_s);
        interface.methods.append(method);
    }
    return interface;
}

platform::ScriptReply ScriptingService::answer(const platform::ScriptCall& call) const {
    const ScriptCommandEntry* entry = scriptCommandForMethod(call.method);
    const std::unique_ptr<ScriptCommand> command = entry ? makeScriptCommand(*entry, host_, profiles_, facade_, screenMemory_) : nullptr;
    if (!command) return platform::ScriptFault{errorName(-10000), u"Unknown command."_s};
    qsizetype next = 0;
    if (entry->direct != Argument::none) command->setDirectParameter(call.arguments.value(next++));
    if (entry->named != Argument::none) {
        const QVariant arguments = call.arguments.value(next++);
        if (arguments.metaType() == QMetaType::fromType<QVariantMap>()) command->setEvaluatedArguments(arguments.toMap());
    }
    if (std::optional<QString> text = command->performDefaultImplementation()) return *text;
    return platform::ScriptFault{errorName(command->scriptErrorNumber()), command->scriptErrorString()};
}

QString ScriptingService::errorName(int scriptErrorNumber) {
    const QString prefix = QString::fromLatin1(kScriptingServiceName) + u".Error."_s;
    switch (scriptErrorNumber) {
    case -1700: return prefix + u"InvalidParameter"_s;
    case -1728: return prefix + u"NotFound"_s;
    default: return prefix + u"CommandFailed"_s;
    }
}

}  // namespace varomint
