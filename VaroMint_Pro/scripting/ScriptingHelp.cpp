#include "VaroMint_Pro/scripting/ScriptingHelp.h"

#include "VaroMint_Pro/scripting/ScriptCommandTable.h"
#include "VaroMint_Pro/scripting/ScriptingDictionary.h"
#include "VaroMint_Pro/scripting/SdefCommandParser.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace varomint {

using namespace Qt::StringLiterals;

namespace {

// One command's example: its direct parameter and one named argument, as a script gives them.
struct Example {
    QString command;
    std::optional<QString> direct;
    std::optional<std::pair<QString, QString>> named;
};

const QString kActive = u"active"_s;

const Example kExamples[] = {
        {u"get help"_s, {}, {}},
        {u"get status"_s, {}, {}},
        {u"show switcher"_s, {}, {}},
        {u"show preview"_s, u"Firefox"_s, {}},
        {u"hide preview"_s, {}, {}},
        {u"list apps"_s, {}, {}},
        {u"list windows"_s, QString(), {}},
        {u"get active window"_s, {}, {}},
        {u"get window"_s, kActive, {}},
        {u"get windows"_s, QString(), {}},
        {u"focus window"_s, kActive, {}},
        {u"minimize window"_s, kActive, {}},
        {u"close window"_s, kActive, {}},
        {u"maximize window"_s, kActive, {}},
        {u"hide window"_s, kActive, {}},
        {u"hide active window"_s, {}, {}},
        {u"toggle fullscreen"_s, kActive, {}},
        {u"center window"_s, kActive, {}},
        {u"position window"_s, kActive, std::pair{u"to"_s, u"left"_s}},
        {u"set window frame"_s, kActive, std::pair{u"to"_s, u"100,100,900,600"_s}},
        {u"set window position"_s, kActive, std::pair{u"to"_s, u"100,100"_s}},
        {u"set window size"_s, kActive, std::pair{u"to"_s, u"900,600"_s}},
        {u"move window"_s, kActive, std::pair{u"toSpace"_s, u"current"_s}},
        {u"move window to current space"_s, kActive, {}},
        {u"list spaces"_s, {}, {}},
        {u"list profiles"_s, {}, {}},
        {u"switch profile"_s, u"Default"_s, {}},
        {u"set dock position"_s, u"left"_s, {}},
};

// A text as a GVariant text string; the examples' texts hold no quote or backslash.
QString variantText(const QString& text) { return u"'"_s + text + u"'"_s; }

// The gdbus line that calls the command with these arguments on the session bus; a method that
// takes named arguments gets an empty map when the example gives none.
std::optional<QString> gdbusCall(const QString& command, const std::optional<QString>& direct,
                                 const std::optional<std::pair<QString, QString>>& named) {
    const auto entry = std::ranges::find(scriptCommandTable(), command, &ScriptCommandEntry::name);
    if (entry == scriptCommandTable().end()) return std::nullopt;
    QString line = u"gdbus call --session --dest %1 --object-path %2 --method %3.%4"_s.arg(
        QLatin1StringView(kScriptingServiceName), QLatin1StringView(kScriptingObjectPath),
        QLatin1StringView(kScriptingInterfaceName), entry->methodName);
    if (entry->direct != ScriptCommandEntry::Argument::none)
        line += u" \"<"_s + variantText(direct.value_or(QString())) + u">\""_s;
    if (entry->named != ScriptCommandEntry::Argument::none)
        line += named ? u" \"{"_s + variantText(named->first) + u": <"_s + variantText(named->second) + u">}\""_s
                      : u" \"{}\""_s;
    return line;
}

}  // namespace

std::optional<QString> buildScriptingHelpText(const std::optional<QByteArray>& dictionary) {
    if (!dictionary) return std::nullopt;
    const std::optional<QList<SdefCommandParser::Command>> commands = SdefCommandParser::parse(*dictionary);
    if (!commands || commands->isEmpty()) return std::nullopt;
    QStringList lines{QString(kScriptingHelpHeading), QString()};
    for (const SdefCommandParser::Command& command : *commands) {
        lines.append(command.name);
        if (!command.description.isEmpty()) lines.append(u"  "_s + command.description);
        if (command.directParameter && !command.directParameter->isEmpty())
            lines.append(u"  Parameter: "_s + *command.directParameter);
        if (const std::optional<QString> example = scriptingCommandExample(command.name))
            lines.append(u"  Example: "_s + *example);
        lines.append(QString());
    }
    return lines.join(u'\n').trimmed();
}

std::optional<QString> scriptingCommandExample(const QString& commandName) {
    for (const Example& example : kExamples)
        if (example.command == commandName) return gdbusCall(example.command, example.direct, example.named);
    return std::nullopt;
}

const QString& fallbackScriptingHelpText() {
    struct Entry {
        QString heading;
        QString description;
        QList<QString> examples;
    };
    const auto example = [](const QString& command, const std::optional<QString>& direct = {},
                            const std::optional<std::pair<QString, QString>>& named = {}) {
        return gdbusCall(command, direct, named).value_or(QString());
    };
    static const QString text = [&example] {
        const Entry entries[] = {
            {u"get help"_s, u"Returns this command reference."_s, {example(u"get help"_s)}},
            {u"get status"_s, u"Returns app and active profile state as JSON."_s, {example(u"get status"_s)}},
            {u"show switcher"_s, u"Opens the Window Switcher."_s, {example(u"show switcher"_s)}},
            {u"hide preview"_s, u"Hides the current preview, switcher, or actions panel."_s, {example(u"hide preview"_s)}},
            {u"list windows"_s, u"Returns all tracked windows as JSON."_s, {example(u"list windows"_s, QString())}},
            {u"get active window"_s, u"Returns the frontmost tracked window as JSON."_s, {example(u"get active window"_s)}},
            {u"list profiles"_s, u"Returns configured dock profiles as JSON."_s, {example(u"list profiles"_s)}},
            {u"switch profile \"Profile Name\""_s,
             u"Applies the named or identified dock profile to all displays and returns JSON."_s,
             {example(u"switch profile"_s, u"Default"_s)}},
            {u"set dock position \"bottom\" | \"left\" | \"right\""_s,
             u"Sets the dock orientation for all displays, or one display with for display."_s,
             {example(u"set dock position"_s, u"left"_s),
              example(u"set dock position"_s, u"right"_s, std::pair{u"forDisplay"_s, u"Built-in Display"_s})}},
        };
        QStringList lines{QString(kScriptingHelpHeading)};
        for (const Entry& entry : entries) {
            lines << QString() << entry.heading << u"  "_s + entry.description;
            for (const QString& line : entry.examples) lines << u"  Example: "_s + line;
        }
        return lines.join(u'\n');
    }();
    return text;
}

}  // namespace varomint
