#pragma once

#include <QString>

#include <expected>

namespace varomint {

// The failure of a script command, carrying the message the script receives.
struct AutomationCommandError {
    enum class Kind { invalidParameter, notFound, ambiguous, commandFailed };

    Kind kind;
    QString message;

    // The script error number of the case.
    int scriptErrorNumber() const;

    static AutomationCommandError invalidParameter(QString message) { return {Kind::invalidParameter, std::move(message)}; }
    static AutomationCommandError notFound(QString message) { return {Kind::notFound, std::move(message)}; }
    static AutomationCommandError ambiguous(QString message) { return {Kind::ambiguous, std::move(message)}; }
    static AutomationCommandError commandFailed(QString message) { return {Kind::commandFailed, std::move(message)}; }
    // A body that needs the program's services before start-up has made them.
    static AutomationCommandError notInitialized() { return commandFailed(QStringLiteral("VaroMint Pro is not initialized yet.")); }
};

// What a command body gives back: its answer text, or why it failed.
using ScriptAnswer = std::expected<QString, AutomationCommandError>;

}  // namespace varomint
