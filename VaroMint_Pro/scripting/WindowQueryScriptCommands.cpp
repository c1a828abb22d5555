#include "VaroMint_Pro/scripting/WindowQueryScriptCommands.h"

#include "VaroMint_Pro/scripting/AutomationResponse.h"
#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"
#include "VaroMint_Pro/scripting/ScriptCommandRunner.h"
#include "VaroMint_Pro/scripting/WindowQueries.h"

#include <QJsonArray>

namespace varomint {

namespace {

// list windows and get windows: the optional application specifier is read as text, anything
// else as no specifier.
class ListWindowsScriptCommand final : public ScriptCommand {
public:
    ListWindowsScriptCommand(const QString& name, bool includePreview)
        : ScriptCommand(name), includePreview_(includePreview) {}

    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] { return listWindowsCommand(directParameterText(*this), includePreview_); });
    }

private:
    const bool includePreview_;
};

class GetWindowScriptCommand final : public ScriptCommand {
public:
    using ScriptCommand::ScriptCommand;

    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] { return runWindowCommand(*this, name(), &getWindowCommand); });
    }
};

class GetActiveWindowScriptCommand final : public ScriptCommand {
public:
    using ScriptCommand::ScriptCommand;

    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [] { return getActiveWindowCommand(); });
    }
};

}  // namespace

std::unique_ptr<ScriptCommand> makeWindowQueryScriptCommand(const ScriptCommandEntry& entry, ScriptingHost*) {
    if (entry.className == u"VMPListWindowsScriptCommand")
        return std::make_unique<ListWindowsScriptCommand>(entry.name, false);
    if (entry.className == u"VMPGetWindowsScriptCommand") return std::make_unique<ListWindowsScriptCommand>(entry.name, true);
    if (entry.className == u"VMPGetWindowScriptCommand") return std::make_unique<GetWindowScriptCommand>(entry.name);
    if (entry.className == u"VMPGetActiveWindowScriptCommand")
        return std::make_unique<GetActiveWindowScriptCommand>(entry.name);
    return nullptr;
}

ScriptAnswer listWindowsCommand(const std::optional<QString>& specifier, bool includePreview) {
    const auto windows = windowsForApplicationSpecifier(specifier);
    if (!windows) return std::unexpected(windows.error());
    QJsonArray records;
    for (const quellarix::CapturedWindow& window : *windows) records.append(windowRecord(window, includePreview));
    return encodeAutomationJson(QJsonObject{{QStringLiteral("windows"), records}});
}

ScriptAnswer getWindowCommand(const QString& specifier) {
    const auto window = resolveWindowSpecifier(specifier);
    if (!window) return std::unexpected(window.error());
    return encodeAutomationJson(windowRecord(*window, true));
}

ScriptAnswer getActiveWindowCommand() {
    const auto window = resolveWindowSpecifier(QStringLiteral("active"));
    if (!window) return std::unexpected(window.error());
    return encodeAutomationJson(windowRecord(*window, false));
}

}  // namespace varomint
