#include "VaroMint_Pro/scripting/StatusScriptCommands.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/dock/window/DockWindowsRebuild.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/scripting/AutomationResponse.h"
#include "VaroMint_Pro/scripting/DisplaySpecifier.h"
#include "VaroMint_Pro/scripting/DisplayStatusRecord.h"
#include "VaroMint_Pro/scripting/ProfileRecord.h"
#include "VaroMint_Pro/scripting/ProfileSpecifier.h"
#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"
#include "VaroMint_Pro/scripting/ScriptCommandRunner.h"
#include "VaroMint_Pro/scripting/ScriptingHost.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <QJsonArray>

namespace varomint {

namespace K = SettingsKeys;

namespace {

const QString kSwitchProfile = QStringLiteral("switch profile");
const QString kSetDockPosition = QStringLiteral("set dock position");

bool isDockRunning(const ScriptingHost* host) { return host && host->windowsManager(); }

QString quoted(const QString& text) { return u'"' + text + u'"'; }

// An entry of the bundle's information dictionary, when it is text.
std::optional<QString> infoText(const platform::Bundle& bundle, const QString& key) {
    return bundle.objectForInfoDictionaryKey(key).toString();
}

QJsonObject appRecord() {
    const platform::Bundle bundle = platform::Platform::current().bundles().mainBundle();
    return {
        {QStringLiteral("name"),
         bundle.displayName().value_or(QStringLiteral("VaroMint Pro"))},
        {QStringLiteral("bundleIdentifier"), bundle.bundleIdentifier().value_or(QString())},
        {QStringLiteral("version"), infoText(bundle, QStringLiteral("CFBundleShortVersionString")).value_or(QString())},
    };
}

// Every dock window is made again from the settings just written; nothing while the dock is off.
void rebuildDockWindows(const ScriptingHost* host) { varomint::rebuildDockWindows(host ? host->windowsManager() : nullptr); }

// What the edge text asks for: an edge, or (none) the removal of a display's own edge.
std::expected<std::optional<DockPosition>, AutomationCommandError> readEdge(const QString& edgeText) {
    const QString word = edgeText.trimmed().toLower();
    if (word == u"default" || word == u"global") return std::nullopt;
    if (word == u"top")
        return std::unexpected(AutomationCommandError::invalidParameter(
            QStringLiteral("The top dock position is not supported. Use bottom, left, or right.")));
    if (word == u"bottom") return DockPosition::bottom;
    if (word == u"left") return DockPosition::left;
    if (word == u"right") return DockPosition::right;
    return std::unexpected(AutomationCommandError::invalidParameter(
        QStringLiteral("Unknown dock position ") + quoted(edgeText) + QStringLiteral(". Use bottom, left, or right.")));
}

ScriptAnswer setGlobalDockPosition(DockPosition edge, ScreenFunctionsState& screenMemory, const ScriptingHost* host) {
    const Defaults& settings = Defaults::standard();
    (void)settings.set(K::dockPosition(), edge);
    rebuildDockWindows(host);
    const ScreenFunctions functions(platform::Platform::current().screens(), screenMemory);
    const QMap<QString, DockPosition> mapping = settings.get(K::displayDockPositionMapping());
    QJsonArray screens;
    for (const platform::Screen& screen : functions.screens()) {
        const DisplayKey key = functions.displayKey(screen);
        screens.append(QJsonObject{
            {QStringLiteral("id"), key.stableIdentifier},
            {QStringLiteral("name"), screen.localizedName},
            {QStringLiteral("dockPosition"), dockPositionName(resolveDockPositionForDisplay(key, mapping, edge))},
        });
    }
    return encodeAutomationResponse(kSetDockPosition, {{QStringLiteral("dockPosition"), dockPositionName(edge)},
                                                       {QStringLiteral("screens"), screens}});
}

ScriptAnswer setDisplayDockPosition(const std::optional<DockPosition>& edge, const QString& displayText,
                                    ScreenFunctionsState& screenMemory, const ScriptingHost* host) {
    platform::Screens& screens = platform::Platform::current().screens();
    const auto screen = resolveDisplaySpecifier(displayText, screens, screenMemory);
    if (!screen) return std::unexpected(screen.error());

    const Defaults& settings = Defaults::standard();
    const DisplayKey key = ScreenFunctions(screens, screenMemory).displayKey(*screen);
    QMap<QString, DockPosition> mapping = settings.get(K::displayDockPositionMapping());
    // Every form the display's entry may stand under, so the dock applies what was written.
    if (edge) setPerDisplayValue(mapping, key, *edge);
    else removePerDisplayValue(mapping, key);
    (void)settings.set(K::displayDockPositionMapping(), mapping);
    rebuildDockWindows(host);

    const DockPosition effective = resolveDockPositionForDisplay(key, settings.get(K::displayDockPositionMapping()),
                                                                 settings.get(K::dockPosition()));
    const QJsonObject display{{QStringLiteral("id"), key.stableIdentifier}, {QStringLiteral("name"), screen->localizedName}};
    return encodeAutomationResponse(kSetDockPosition, {{QStringLiteral("display"), display},
                                                       {QStringLiteral("dockPosition"), dockPositionName(effective)},
                                                       {QStringLiteral("overrideCleared"), !edge.has_value()}});
}

class GetStatusScriptCommand final : public ScriptCommand {
public:
    GetStatusScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host, const DockProfileManager& profiles,
                           ScreenFunctionsState& screenMemory)
        : ScriptCommand(entry.name), host_(host), profiles_(profiles), screenMemory_(screenMemory) {}
    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] { return getStatusCommand(profiles_, screenMemory_, host_); });
    }

private:
    const ScriptingHost* const host_;
    const DockProfileManager& profiles_;
    ScreenFunctionsState& screenMemory_;
};

class ListProfilesScriptCommand final : public ScriptCommand {
public:
    ListProfilesScriptCommand(const ScriptCommandEntry& entry, const DockProfileManager& profiles)
        : ScriptCommand(entry.name), profiles_(profiles) {}
    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this] { return listProfilesCommand(profiles_); });
    }

private:
    const DockProfileManager& profiles_;
};

class SwitchProfileScriptCommand final : public ScriptCommand {
public:
    SwitchProfileScriptCommand(ScriptCommandEntry entry, ScriptingHost* host, DockProfileManager& profiles)
        : ScriptCommand(entry.name), entry_(std::move(entry)), host_(host), profiles_(profiles) {}
    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this]() -> ScriptAnswer {
            const std::optional<QString> text = directParameterText(*this);
            if (!text) return std::unexpected(AutomationCommandError::invalidParameter(entry_.directMissing));
            return switchProfileCommand(profiles_, *text, host_);
        });
    }

private:
    const ScriptCommandEntry entry_;
    const ScriptingHost* const host_;
    DockProfileManager& profiles_;
};

class SetDockPositionScriptCommand final : public ScriptCommand {
public:
    SetDockPositionScriptCommand(ScriptCommandEntry entry, ScriptingHost* host, ScreenFunctionsState& screenMemory)
        : ScriptCommand(entry.name), entry_(std::move(entry)), host_(host), screenMemory_(screenMemory) {}
    std::optional<QString> performDefaultImplementation() override {
        return runScriptCommand(*this, [this]() -> ScriptAnswer {
            const std::optional<QString> edge = directParameterText(*this);
            if (!edge) return std::unexpected(AutomationCommandError::invalidParameter(entry_.directMissing));
            return setDockPositionCommand(*edge, namedArgumentText(*this, entry_.namedKeys), screenMemory_, host_);
        });
    }

private:
    const ScriptCommandEntry entry_;
    const ScriptingHost* const host_;
    ScreenFunctionsState& screenMemory_;
};

}  // namespace

std::unique_ptr<ScriptCommand> makeStatusScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                                       DockProfileManager& profiles, ScreenFunctionsState& screenMemory) {
    if (entry.className == u"VMPGetStatusScriptCommand")
        return std::make_unique<GetStatusScriptCommand>(entry, host, profiles, screenMemory);
    if (entry.className == u"VMPListProfilesScriptCommand")
        return std::make_unique<ListProfilesScriptCommand>(entry, profiles);
    if (entry.className == u"VMPSwitchProfileScriptCommand")
        return std::make_unique<SwitchProfileScriptCommand>(entry, host, profiles);
    if (entry.className == u"VMPSetDockPositionScriptCommand")
        return std::make_unique<SetDockPositionScriptCommand>(entry, host, screenMemory);
    return nullptr;
}

ScriptAnswer getStatusCommand(const DockProfileManager& profiles, ScreenFunctionsState& screenMemory,
                              const ScriptingHost* host) {
    const Defaults& settings = Defaults::standard();
    const ScreenFunctions functions(platform::Platform::current().screens(), screenMemory);
    QJsonArray screens;
    for (const platform::Screen& screen : functions.screens())
        screens.append(displayStatusRecord(screen, functions, profiles, settings));
    return encodeAutomationJson(QJsonObject{
        {QStringLiteral("app"), appRecord()},
        {QStringLiteral("dockRunning"), isDockRunning(host)},
        {QStringLiteral("onboardingComplete"), settings.get(K::hasCompletedOnboarding())},
        {QStringLiteral("activeProfile"), profileRecord(profiles.activeProfile())},
        {QStringLiteral("screens"), screens},
    });
}

ScriptAnswer listProfilesCommand(const DockProfileManager& manager) {
    QJsonArray profiles;
    for (const DockProfile& profile : manager.profiles()) profiles.append(profileRecord(profile));
    return encodeAutomationJson(QJsonObject{{QStringLiteral("activeProfileId"), manager.activeProfileId()},
                                            {QStringLiteral("profiles"), profiles}});
}

ScriptAnswer switchProfileCommand(DockProfileManager& manager, const QString& text, const ScriptingHost* host) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::unexpected(
            AutomationCommandError::invalidParameter(QStringLiteral("switch profile requires a profile name or id.")));
    const auto profile = resolveProfileSpecifier(trimmed, manager.profiles());
    if (!profile) return std::unexpected(profile.error());
    if (!profile->isEnabled)
        return std::unexpected(AutomationCommandError::commandFailed(
            QStringLiteral("Profile ") + quoted(profile->name) + QStringLiteral(" exists but is disabled.")));
    if (!manager.switchToProfile(profile->id, DirectProfileShortcutTarget::allDisplays))
        return std::unexpected(AutomationCommandError::commandFailed(QStringLiteral("Failed to switch to profile ") +
                                                                     quoted(profile->name) + u'.'));
    return encodeAutomationResponse(
        kSwitchProfile,
        {{QStringLiteral("profile"), profileRecord(*profile)},
         {QStringLiteral("dockRunning"), isDockRunning(host)},
         {QStringLiteral("displayCount"), qint64(platform::Platform::current().screens().screens().size())}});
}

ScriptAnswer setDockPositionCommand(const QString& edgeText, const std::optional<QString>& displayText,
                                    ScreenFunctionsState& screenMemory, const ScriptingHost* host) {
    const auto edge = readEdge(edgeText);
    if (!edge) return std::unexpected(edge.error());
    const QString display = displayText.value_or(QString()).trimmed();
    if (!display.isEmpty()) return setDisplayDockPosition(*edge, display, screenMemory, host);
    if (!*edge)
        return std::unexpected(AutomationCommandError::invalidParameter(
            quoted(edgeText) + QStringLiteral(" only applies with a for display parameter. Use bottom, left, or right "
                                              "for the global position.")));
    return setGlobalDockPosition(**edge, screenMemory, host);
}

}  // namespace varomint
