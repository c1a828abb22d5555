#include "VaroMint_Pro/scripting/ScriptingHelp.h"

#include "VaroMint_Pro/scripting/SdefCommandParser.h"

#include <QStringList>

#include <utility>

namespace varomint {

using namespace Qt::StringLiterals;

namespace {

const std::pair<QString, QString> kExamples[] = {
        {u"get help"_s, u"osascript -e 'tell application \"VaroMint Pro\" to get help'"_s},
        {u"get status"_s, u"osascript -e 'tell application \"VaroMint Pro\" to get status'"_s},
        {u"show switcher"_s, u"osascript -e 'tell application \"VaroMint Pro\" to show switcher'"_s},
        {u"show preview"_s, u"osascript -e 'tell application \"VaroMint Pro\" to show preview \"Safari\"'"_s},
        {u"hide preview"_s, u"osascript -e 'tell application \"VaroMint Pro\" to hide preview'"_s},
        {u"list apps"_s, u"osascript -e 'tell application \"VaroMint Pro\" to list apps'"_s},
        {u"list windows"_s, u"osascript -e 'tell application \"VaroMint Pro\" to list windows'"_s},
        {u"get active window"_s, u"osascript -e 'tell application \"VaroMint Pro\" to get active window'"_s},
        {u"get window"_s, u"osascript -e 'tell application \"VaroMint Pro\" to get window \"active\"'"_s},
        {u"get windows"_s, u"osascript -e 'tell application \"VaroMint Pro\" to get windows'"_s},
        {u"focus window"_s, u"osascript -e 'tell application \"VaroMint Pro\" to focus window \"active\"'"_s},
        {u"minimize window"_s, u"osascript -e 'tell application \"VaroMint Pro\" to minimize window \"active\"'"_s},
        {u"close window"_s, u"osascript -e 'tell application \"VaroMint Pro\" to close window \"active\"'"_s},
        {u"maximize window"_s, u"osascript -e 'tell application \"VaroMint Pro\" to maximize window \"active\"'"_s},
        {u"hide window"_s, u"osascript -e 'tell application \"VaroMint Pro\" to hide window \"active\"'"_s},
        {u"hide active window"_s, u"osascript -e 'tell application \"VaroMint Pro\" to hide active window'"_s},
        {u"toggle fullscreen"_s, u"osascript -e 'tell application \"VaroMint Pro\" to toggle fullscreen \"active\"'"_s},
        {u"center window"_s, u"osascript -e 'tell application \"VaroMint Pro\" to center window \"active\"'"_s},
        {u"position window"_s, u"osascript -e 'tell application \"VaroMint Pro\" to position window \"active\" to \"left\"'"_s},
        {u"set window frame"_s, u"osascript -e 'tell application \"VaroMint Pro\" to set window frame \"active\" to \"100,100,900,600\"'"_s},
        {u"set window position"_s, u"osascript -e 'tell application \"VaroMint Pro\" to set window position \"active\" to \"100,100\"'"_s},
        {u"set window size"_s, u"osascript -e 'tell application \"VaroMint Pro\" to set window size \"active\" to \"900,600\"'"_s},
        {u"move window"_s, u"osascript -e 'tell application \"VaroMint Pro\" to move window \"active\" to space \"current\"'"_s},
        {u"move window to current space"_s, u"osascript -e 'tell application \"VaroMint Pro\" to move window to current space \"active\"'"_s},
        {u"list spaces"_s, u"osascript -e 'tell application \"VaroMint Pro\" to list spaces'"_s},
        {u"list profiles"_s, u"osascript -e 'tell application \"VaroMint Pro\" to list profiles'"_s},
        {u"switch profile"_s, u"osascript -e 'tell application \"VaroMint Pro\" to switch profile \"Default\"'"_s},
        {u"set dock position"_s, u"osascript -e 'tell application \"VaroMint Pro\" to set dock position \"left\"'"_s},
};

}  // namespace

std::optional<QString> buildScriptingHelpText(const std::optional<QByteArray>& dictionary) {
    if (!dictionary) return std::nullopt;
    const std::optional<QList<SdefCommandParser::Command>> commands = SdefCommandParser::parse(*dictionary);
    if (!commands || commands->isEmpty()) return std::nullopt;
    QStringList lines{u"VaroMint Pro AppleScript commands"_s, QString()};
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
    for (const auto& [name, example] : kExamples)
        if (name == commandName) return example;
    return std::nullopt;
}

const QString& fallbackScriptingHelpText() {
    static const QString text =
        u"VaroMint Pro AppleScript commands\n"
        u"\n"
        u"get help\n"
        u"  Returns this command reference.\n"
        u"  Example: osascript -e 'tell application \"VaroMint Pro\" to get help'\n"
        u"\n"
        u"get status\n"
        u"  Returns app and active profile state as JSON.\n"
        u"  Example: osascript -e 'tell application \"VaroMint Pro\" to get status'\n"
        u"\n"
        u"show switcher\n"
        u"  Opens the Window Switcher.\n"
        u"  Example: osascript -e 'tell application \"VaroMint Pro\" to show switcher'\n"
        u"\n"
        u"hide preview\n"
        u"  Hides the current preview, switcher, or actions panel.\n"
        u"  Example: osascript -e 'tell application \"VaroMint Pro\" to hide preview'\n"
        u"\n"
        u"list windows\n"
        u"  Returns all tracked windows as JSON.\n"
        u"  Example: osascript -e 'tell application \"VaroMint Pro\" to list windows'\n"
        u"\n"
        u"get active window\n"
        u"  Returns the frontmost tracked window as JSON.\n"
        u"  Example: osascript -e 'tell application \"VaroMint Pro\" to get active window'\n"
        u"\n"
        u"list profiles\n"
        u"  Returns configured dock profiles as JSON.\n"
        u"  Example: osascript -e 'tell application \"VaroMint Pro\" to list profiles'\n"
        u"\n"
        u"switch profile \"Profile Name\"\n"
        u"  Applies the named or identified dock profile to all displays and returns JSON.\n"
        u"  Example: osascript -e 'tell application \"VaroMint Pro\" to switch profile \"Default\"'\n"
        u"\n"
        u"set dock position \"bottom\" | \"left\" | \"right\"\n"
        u"  Sets the dock orientation for all displays, or one display with for display.\n"
        u"  Example: osascript -e 'tell application \"VaroMint Pro\" to set dock position \"left\"'\n"
        u"  Example: osascript -e 'tell application \"VaroMint Pro\" to set dock position \"right\" for display \"Built-in Display\"'"_s;
    return text;
}

}  // namespace varomint
