#include "VaroMint_Pro/scripting/ScriptCommandRunner.h"

#include "VaroMint_Pro/scripting/ScriptCommand.h"
#include "VaroMint_Pro/scripting/ScriptText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>
#include <QMetaType>
#include <QThread>

namespace varomint {

namespace {

QString argumentText(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<double>() || value.metaType() == QMetaType::fromType<float>())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

}  // namespace

std::optional<QString> runScriptCommand(ScriptCommand& command, const std::function<ScriptAnswer()>& body) {
    std::optional<ScriptAnswer> answer;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        answer = body();
    else
        QMetaObject::invokeMethod(application, [&] { answer = body(); }, Qt::BlockingQueuedConnection);
    if (answer && answer->has_value()) return **answer;
    const AutomationCommandError error =
        answer ? answer->error() : AutomationCommandError::commandFailed(QStringLiteral("The command did not run."));
    command.setScriptErrorNumber(error.scriptErrorNumber());
    command.setScriptErrorString(error.message);
    return std::nullopt;
}

std::optional<QString> directParameterText(const ScriptCommand& command) {
    const QVariant& value = command.directParameter();
    if (value.metaType() != QMetaType::fromType<QString>()) return std::nullopt;
    return value.toString();
}

std::optional<QString> namedArgumentText(const ScriptCommand& command, const QStringList& keys) {
    const std::optional<QVariantMap>& arguments = command.evaluatedArguments();
    if (!arguments) return std::nullopt;
    for (const QString& key : keys)
        if (const auto it = arguments->constFind(key); it != arguments->cend()) return argumentText(*it);
    QStringList loose;
    for (const QString& key : keys) loose.append(caseAndDiacriticInsensitiveKey(key));
    for (auto it = arguments->cbegin(); it != arguments->cend(); ++it)
        if (loose.contains(caseAndDiacriticInsensitiveKey(it.key()))) return argumentText(it.value());
    return std::nullopt;
}

ScriptAnswer runWindowCommand(const ScriptCommand& command, const QString& commandName,
                              const std::function<ScriptAnswer(const QString&)>& handler) {
    const std::optional<QString> specifier = directParameterText(command);
    if (!specifier)
        return std::unexpected(
            AutomationCommandError::invalidParameter(commandName + QStringLiteral(" requires a window id or \"active\".")));
    return handler(*specifier);
}

}  // namespace varomint
