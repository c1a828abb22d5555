#pragma once

#include <QString>
#include <QStringList>

namespace varomint {

// One script command as the dictionary, the help text and the bus interface declare it, with
// the arguments the command reads.
struct ScriptCommandEntry {
    enum class Argument { none, optional, required };

    QString name;         // lower-case words: the answer's "command" and the messages' first words
    QString className;    // the registered class name, "VMP…ScriptCommand"
    QString methodName;   // the bus method
    QString description;  // one line
    Argument direct = Argument::none;
    QString directDescription;  // what the direct parameter names
    QString directMissing;      // the message when a required direct parameter is missing
    Argument named = Argument::none;
    QString namedName;        // the named parameter's name in the dictionary
    QStringList namedKeys;    // the keys tried, in order; the first is the dictionary's
    QString namedMissing;     // the message when a required named argument is missing
};

}  // namespace varomint
