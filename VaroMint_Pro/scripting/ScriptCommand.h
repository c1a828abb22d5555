#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace varomint {

// One incoming script command: made for one event with its direct parameter and named
// arguments, performed once, then dropped. When performing answers nothing, the script error
// number and message say why.
class ScriptCommand {
public:
    explicit ScriptCommand(QString name) : name_(std::move(name)) {}
    virtual ~ScriptCommand() = default;
    ScriptCommand(const ScriptCommand&) = delete;
    ScriptCommand& operator=(const ScriptCommand&) = delete;

    // The command's name in lower-case words ("set window frame").
    const QString& name() const { return name_; }

    // Invalid when the event carries none.
    const QVariant& directParameter() const { return directParameter_; }
    void setDirectParameter(QVariant value) { directParameter_ = std::move(value); }
    // None when the event carries no named arguments at all.
    const std::optional<QVariantMap>& evaluatedArguments() const { return evaluatedArguments_; }
    void setEvaluatedArguments(std::optional<QVariantMap> arguments) { evaluatedArguments_ = std::move(arguments); }

    int scriptErrorNumber() const { return scriptErrorNumber_; }
    const QString& scriptErrorString() const { return scriptErrorString_; }
    void setScriptErrorNumber(int number) { scriptErrorNumber_ = number; }
    void setScriptErrorString(QString message) { scriptErrorString_ = std::move(message); }

    // The answer text, or none after setting the script error.
    virtual std::optional<QString> performDefaultImplementation() = 0;

private:
    const QString name_;
    QVariant directParameter_;
    std::optional<QVariantMap> evaluatedArguments_;
    int scriptErrorNumber_ = 0;
    QString scriptErrorString_;
};

}  // namespace varomint
