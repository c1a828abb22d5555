#include "VaroMint_Pro/scripting/ApplicationScriptCommands.h"

#include "Platform/core/Platform.h"
#include "Platform/files/NameCollation.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/scripting/ApplicationSpecifier.h"
#include "VaroMint_Pro/scripting/AutomationResponse.h"
#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"
#include "VaroMint_Pro/scripting/ScriptCommandRunner.h"
#include "VaroMint_Pro/scripting/ScriptingHost.h"
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"

#include <QJsonArray>
#include <QPointer>

#include <algorithm>
#include <numeric>
#include <vector>

namespace varomint {

namespace {

using platform::RunningApplicationRef;

// One application's windows as the switcher shows them, without refreshing them first.
platform::Task<QList<WindowPreview>> applicationPreviews(QPointer<PreviewService> service, QString key,
                                                         RunningApplicationRef application) {
    if (!service) co_return QList<WindowPreview>{};
    co_return co_await service->fetchPreviews(std::move(key), std::move(application), false,
                                              PreviewContext::altTabWindowSwitcher);
}

int trackedWindowCount(quellarix::Quellarix& facade, const platform::RunningApplication& application) {
    return facade.appWindowState(application)->windowCount();
}

// A command without arguments: its body with the host and the library.
class HostScriptCommand final : public ScriptCommand {
public:
    using Body = ScriptAnswer (*)(ScriptingHost*, quellarix::Quellarix&);
    HostScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host, quellarix::Quellarix& facade, Body body)
        : ScriptCommand(entry.name), host_(host), facade_(facade), body_(body) {}
    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] { return body_(host_, facade_); });
    }

private:
    ScriptingHost* const host_;
    quellarix::Quellarix& facade_;
    const Body body_;
};

class ShowPreviewScriptCommand final : public ScriptCommand {
public:
    ShowPreviewScriptCommand(ScriptCommandEntry entry, ScriptingHost* host)
        : ScriptCommand(entry.name), entry_(std::move(entry)), host_(host) {}
    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this]() -> ScriptAnswer {
            const std::optional<QString> specifier = directParameterText(*this);
            if (!specifier) return std::unexpected(AutomationCommandError::invalidParameter(entry_.directMissing));
            return showPreviewCommand(host_, *specifier, namedArgumentText(*this, entry_.namedKeys));
        });
    }

private:
    const ScriptCommandEntry entry_;
    ScriptingHost* const host_;
};

}  // namespace

ScriptAnswer listAppsCommand(quellarix::Quellarix& facade) {
    platform::Platform& platform = platform::Platform::current();
    const qint64 ownPid = platform.processInfo().processIdentifier();
    QList<RunningApplicationRef> apps;
    for (const RunningApplicationRef& app : platform.workspace().runningApplications())
        if (app && app->activationPolicy() == platform::RunningApplication::ActivationPolicy::regular &&
            app->processIdentifier() != ownPid)
            apps.append(app);
    // Each name's key once; equal keys keep the workspace's order.
    const platform::NameCollation collation;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(apps.size()));
    for (const RunningApplicationRef& app : apps) keys.push_back(collation.sortKey(applicationName(*app)));
    std::vector<qsizetype> order(std::size_t(apps.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0;
    });
    QJsonArray records;
    for (const qsizetype i : order) records.append(applicationRecord(*apps[i], trackedWindowCount(facade, *apps[i])));
    return encodeAutomationJson(QJsonObject{{QStringLiteral("apps"), records}});
}

ScriptAnswer showSwitcherCommand(ScriptingHost* host) {
    if (!host) return std::unexpected(AutomationCommandError::notInitialized());
    WindowSwitcherController& switcher = host->windowSwitcherController();
    switcher.showFromScript(switcher.fetchSessionPreviews(false));
    return encodeAutomationResponse(QStringLiteral("show switcher"));
}

ScriptAnswer showPreviewCommand(ScriptingHost* host, const QString& specifier, const std::optional<QString>& kind) {
    if (!host) return std::unexpected(AutomationCommandError::notInitialized());
    const std::expected<RunningApplicationRef, AutomationCommandError> application =
        resolveApplicationSpecifier(specifier, kind);
    if (!application) return std::unexpected(application.error());
    const RunningApplicationRef& app = *application;
    host->windowSwitcherController().showFromScript(
        [service = QPointer(&host->varoMintService()), app, key = AppRuntimeIdentity::appKey(app)] {
            return applicationPreviews(service, key, app);
        });
    return encodeAutomationResponse(QStringLiteral("show preview"), applicationRecord(*app, trackedWindowCount(host->varoMintService().facade(), *app)));
}

ScriptAnswer hidePreviewCommand(ScriptingHost* host) {
    if (host) {
        host->panels().hide(true);
        host->windowSwitcherController().finish(false);
    }
    return encodeAutomationResponse(QStringLiteral("hide preview"));
}

std::unique_ptr<ScriptCommand> makeApplicationScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                                            quellarix::Quellarix& facade) {
    if (entry.className == u"VMPListAppsScriptCommand")
        return std::make_unique<HostScriptCommand>(
            entry, host, facade, [](ScriptingHost*, quellarix::Quellarix& library) { return listAppsCommand(library); });
    if (entry.className == u"VMPShowSwitcherScriptCommand")
        return std::make_unique<HostScriptCommand>(
            entry, host, facade, [](ScriptingHost* h, quellarix::Quellarix&) { return showSwitcherCommand(h); });
    if (entry.className == u"VMPHidePreviewScriptCommand")
        return std::make_unique<HostScriptCommand>(
            entry, host, facade, [](ScriptingHost* h, quellarix::Quellarix&) { return hidePreviewCommand(h); });
    if (entry.className == u"VMPShowPreviewScriptCommand") return std::make_unique<ShowPreviewScriptCommand>(entry, host);
    return nullptr;
}

}  // namespace varomint
