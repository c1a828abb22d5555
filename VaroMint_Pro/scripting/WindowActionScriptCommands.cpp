#include "VaroMint_Pro/scripting/WindowActionScriptCommands.h"

#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"
#include "VaroMint_Pro/previews/ActiveWindowHider.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/scripting/AutomationResponse.h"
#include "VaroMint_Pro/scripting/DesktopFrame.h"
#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"
#include "VaroMint_Pro/scripting/ScriptCommandRunner.h"
#include "VaroMint_Pro/scripting/ScriptingHost.h"
#include "VaroMint_Pro/scripting/WindowActionGeometry.h"
#include "VaroMint_Pro/scripting/WindowActionTask.h"
#include "VaroMint_Pro/scripting/WindowArguments.h"
#include "VaroMint_Pro/scripting/WindowQueries.h"

#include <QJsonObject>
#include <QPointer>

namespace varomint {

namespace {

using namespace Qt::StringLiterals;
using quellarix::CapturedWindow;
using quellarix::WindowFillArea;

// What the body worked out for the task; only the field of the action is used.
struct WindowActionTarget {
    QRectF frame;
    QSizeF size;
    WindowFillArea area = WindowFillArea::full;
};

// The operation of the action; its outcome is dropped, a failure included.
platform::Task<void> performWindowAction(quellarix::Quellarix& library, WindowAction action, CapturedWindow window,
                                         WindowActionTarget target) {
    switch (action) {
    case WindowAction::focus: break;  // through the preview service, see focusWindowTask
    case WindowAction::minimize: (void)co_await library.toggleMinimizeWindow(window); break;
    case WindowAction::close: (void)co_await library.closeWindow(window); break;
    case WindowAction::hide: (void)co_await library.toggleAppHidden(window); break;
    case WindowAction::toggleFullScreen: (void)co_await library.toggleFullScreen(window); break;
    case WindowAction::maximize: (void)co_await window.fill(WindowFillArea::full, std::nullopt); break;
    case WindowAction::position: (void)co_await window.fill(target.area, std::nullopt); break;
    case WindowAction::center:
    case WindowAction::setFrame:
    case WindowAction::setPosition: (void)co_await window.setFrame(target.frame); break;
    case WindowAction::setSize: (void)co_await window.setSize(target.size); break;
    }
}

// Looks the window up again by id when it runs: it may have gone since the command.
platform::Task<void> focusWindowTask(QPointer<PreviewService> service, quint32 windowID) {
    if (!service) co_return;
    co_await service->windowActions().focusWindow(windowID);
}

QJsonObject sizeRecord(const QSizeF& size) {
    return QJsonObject{{u"width"_s, size.width()}, {u"height"_s, size.height()}};
}

// The target and the answer's own field, from the argument; nothing is started yet.
struct PreparedAction {
    WindowActionTarget target;
    QJsonObject fields;
};

std::expected<PreparedAction, AutomationCommandError> prepare(WindowAction action, const CapturedWindow& window,
                                                              const QString& argument) {
    PreparedAction prepared;
    switch (action) {
    case WindowAction::position: {
        const auto area = parseWindowFillArea(argument);
        if (!area) return std::unexpected(area.error());
        prepared.target.area = *area;
        prepared.fields.insert(u"position"_s, normalizedPositionText(argument));
        break;
    }
    case WindowAction::setFrame: {
        const auto frame = parseWindowFrame(argument, u"window frame"_s);
        if (!frame) return std::unexpected(frame.error());
        prepared.target.frame = screenFrameFromDesktop(*frame);
        break;
    }
    case WindowAction::setPosition: {
        const auto origin = parseWindowPosition(argument, u"window position"_s);
        if (!origin) return std::unexpected(origin.error());
        prepared.target.frame = screenFrameFromDesktop(QRectF(*origin, currentWindowSize(window)));
        break;
    }
    case WindowAction::setSize: {
        const auto size = parseWindowSize(argument, u"window size"_s);
        if (!size) return std::unexpected(size.error());
        prepared.target.size = *size;
        prepared.fields.insert(u"targetSize"_s, sizeRecord(*size));
        break;
    }
    case WindowAction::center: {
        const auto frame = centeredWindowFrame(window);
        if (!frame) return std::unexpected(frame.error());
        prepared.target.frame = *frame;
        break;
    }
    default: break;
    }
    if (action == WindowAction::center || action == WindowAction::setFrame || action == WindowAction::setPosition)
        prepared.fields.insert(u"targetFrame"_s, frameRecord(desktopFrameFromScreen(prepared.target.frame)));
    return prepared;
}

// One window action command; the entry says which, and whether it takes a named argument.
class WindowActionScriptCommand final : public ScriptCommand {
public:
    WindowActionScriptCommand(const ScriptCommandEntry& entry, WindowAction action, ScriptingHost* host,
                              quellarix::Quellarix& facade)
        : ScriptCommand(entry.name), entry_(entry), action_(action), host_(host), facade_(facade) {}

    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] {
            return runWindowCommand(*this, entry_.name, [this](const QString& specifier) -> ScriptAnswer {
                QString argument;
                if (entry_.named == ScriptCommandEntry::Argument::required) {
                    const std::optional<QString> named = namedArgumentText(*this, entry_.namedKeys);
                    if (!named) return std::unexpected(AutomationCommandError::invalidParameter(entry_.namedMissing));
                    argument = *named;
                }
                return windowActionCommand(facade_, action_, entry_.name, specifier, argument, host_);
            });
        });
    }

private:
    const ScriptCommandEntry entry_;
    const WindowAction action_;
    ScriptingHost* const host_;
    quellarix::Quellarix& facade_;
};

class HideActiveWindowScriptCommand final : public ScriptCommand {
public:
    HideActiveWindowScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host)
        : ScriptCommand(entry.name), host_(host) {}

    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] { return hideActiveWindowCommand(host_); });
    }

private:
    ScriptingHost* const host_;
};

std::optional<WindowAction> actionForClass(const QString& className) {
    static const QHash<QString, WindowAction> actions{
        {u"VMPFocusWindowScriptCommand"_s, WindowAction::focus},
        {u"VMPMinimizeWindowScriptCommand"_s, WindowAction::minimize},
        {u"VMPCloseWindowScriptCommand"_s, WindowAction::close},
        {u"VMPMaximizeWindowScriptCommand"_s, WindowAction::maximize},
        {u"VMPHideWindowScriptCommand"_s, WindowAction::hide},
        {u"VMPToggleFullscreenScriptCommand"_s, WindowAction::toggleFullScreen},
        {u"VMPCenterWindowScriptCommand"_s, WindowAction::center},
        {u"VMPPositionWindowScriptCommand"_s, WindowAction::position},
        {u"VMPSetWindowFrameScriptCommand"_s, WindowAction::setFrame},
        {u"VMPSetWindowPositionScriptCommand"_s, WindowAction::setPosition},
        {u"VMPSetWindowSizeScriptCommand"_s, WindowAction::setSize},
    };
    if (const auto it = actions.constFind(className); it != actions.cend()) return *it;
    return std::nullopt;
}

}  // namespace

std::unique_ptr<ScriptCommand> makeWindowActionScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                                             quellarix::Quellarix& facade) {
    if (entry.className == u"VMPHideActiveWindowScriptCommand")
        return std::make_unique<HideActiveWindowScriptCommand>(entry, host);
    if (const std::optional<WindowAction> action = actionForClass(entry.className))
        return std::make_unique<WindowActionScriptCommand>(entry, *action, host, facade);
    return nullptr;
}

ScriptAnswer windowActionCommand(quellarix::Quellarix& facade, WindowAction action, const QString& commandName,
                                 const QString& specifier, const QString& argument, ScriptingHost* host) {
    const auto window = resolveWindowSpecifier(facade, specifier);
    if (!window) return std::unexpected(window.error());
    const auto prepared = prepare(action, *window, argument);
    if (!prepared) return std::unexpected(prepared.error());
    if (action != WindowAction::focus)
        startWindowActionTask(performWindowAction(facade, action, *window, prepared->target));
    else if (host)
        startWindowActionTask(focusWindowTask(QPointer<PreviewService>(&host->varoMintService()), window->id));
    return encodeWindowAutomationResponse(commandName, windowRecord(facade, *window, false), prepared->fields);
}

ScriptAnswer hideActiveWindowCommand(ScriptingHost* host) {
    ScreenCoordinator* const dock = host ? host->windowsManager() : nullptr;
    if (!dock) return std::unexpected(AutomationCommandError::notInitialized());
    const auto hidden = dock->activeWindowHider().hideActiveWindow();
    if (!hidden) return std::unexpected(AutomationCommandError::commandFailed(hidden.error().errorDescription()));
    return encodeWindowAutomationResponse(u"hide active window"_s,
                                          windowRecord(host->varoMintService().facade(), *hidden, false));
}

}  // namespace varomint
