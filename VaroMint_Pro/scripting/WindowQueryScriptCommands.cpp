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
class WindowListScriptCommand final : public ScriptCommand {
public:
    WindowListScriptCommand(const QString& name, bool includePreview, quellarix::Quellarix& facade)
        : ScriptCommand(name), includePreview_(includePreview), facade_(facade) {}

    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this,
                                [this] { return listWindowsCommand(facade_, directParameterText(*this), includePreview_); });
    }

private:
    const bool includePreview_;
    quellarix::Quellarix& facade_;
};

class GetWindowScriptCommand final : public ScriptCommand {
public:
    GetWindowScriptCommand(const QString& name, quellarix::Quellarix& facade) : ScriptCommand(name), facade_(facade) {}

    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] {
            return runWindowCommand(*this, name(),
                                    [this](const QString& specifier) { return getWindowCommand(facade_, specifier); });
        });
    }

private:
    quellarix::Quellarix& facade_;
};

class GetActiveWindowScriptCommand final : public ScriptCommand {
public:
    GetActiveWindowScriptCommand(const QString& name, quellarix::Quellarix& facade)
        : ScriptCommand(name), facade_(facade) {}

    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] { return getActiveWindowCommand(facade_); });
    }

private:
    quellarix::Quellarix& facade_;
};

}  // namespace

std::unique_ptr<ScriptCommand> makeWindowQueryScriptCommand(const ScriptCommandEntry& entry, ScriptingHost*,
                                                            quellarix::Quellarix& facade) {
    if (entry.className == u"VMPListWindowsScriptCommand")
        return std::make_unique<WindowListScriptCommand>(entry.name, false, facade);
    if (entry.className == u"VMPGetWindowsScriptCommand") return std::make_unique<WindowListScriptCommand>(entry.name, true, facade);
    if (entry.className == u"VMPGetWindowScriptCommand") return std::make_unique<GetWindowScriptCommand>(entry.name, facade);
    if (entry.className == u"VMPGetActiveWindowScriptCommand")
        return std::make_unique<GetActiveWindowScriptCommand>(entry.name, facade);
    return nullptr;
}

ScriptAnswer listWindowsCommand(quellarix::Quellarix& facade, const std::optional<QString>& specifier,
                                bool includePreview) {
    const auto windows = windowsForApplicationSpecifier(facade, specifier);
    if (!windows) return std::unexpected(windows.error());
    QJsonArray records;
    for (const quellarix::CapturedWindow& window : *windows) records.append(windowRecord(facade, window, includePreview));
    return encodeAutomationJson(QJsonObject{{QStringLiteral("windows"), records}});
}

ScriptAnswer getWindowCommand(quellarix::Quellarix& facade, const QString& specifier) {
    const auto window = resolveWindowSpecifier(facade, specifier);
    if (!window) return std::unexpected(window.error());
    return encodeAutomationJson(windowRecord(facade, *window, true));
}

ScriptAnswer getActiveWindowCommand(quellarix::Quellarix& facade) {
    const auto window = resolveWindowSpecifier(facade, QStringLiteral("active"));
    if (!window) return std::unexpected(window.error());
    return encodeAutomationJson(windowRecord(facade, *window, false));
}

}  // namespace varomint
