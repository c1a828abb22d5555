#include "VaroMint_Pro/previews/LastWindowQuitRule.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

namespace varomint {

namespace {

constexpr QLatin1StringView kFinderBundleIdentifier{"com.apple.finder"};

LastWindowQuitDecision keep(QString reason) {
    return {false, std::move(reason)};
}

LastWindowQuitDecision quit(QString reason) {
    return {true, std::move(reason)};
}

}  // namespace

LastWindowQuitSettings LastWindowQuitSettings::read(const Defaults& defaults) {
    return {
        defaults.get(SettingsKeys::quitAppWhenLastWindowClosed()),
        defaults.get(SettingsKeys::quitAppWhenLastWindowClosedScope()),
        defaults.get(SettingsKeys::quitAppWhenLastWindowClosedBundleIds()),
        defaults.get(SettingsKeys::quitAppWhenLastWindowClosedExcludedBundleIds()),
    };
}

LastWindowQuitDecision lastWindowQuitDecision(const LastWindowQuitSettings& settings,
                                              const LastWindowQuitCandidate& application) {
    if (!settings.enabled) return keep(QStringLiteral("disabled"));
    if (!application.hasRegularActivationPolicy) return keep(QStringLiteral("not a regular app"));
    if (application.isTerminated) return keep(QStringLiteral("already terminated"));
    const std::optional<QString>& bundleId = application.bundleIdentifier;
    if (bundleId == kFinderBundleIdentifier) return keep(QStringLiteral("Finder"));

    switch (settings.scope) {
    case LastWindowQuitScope::allApps:
        return quit(QStringLiteral("all apps"));
    case LastWindowQuitScope::selectedApps:
        if (!bundleId) return keep(QStringLiteral("no bundle id"));
        if (settings.selectedBundleIds.contains(*bundleId)) return quit(QStringLiteral("selected app"));
        return keep(QStringLiteral("not selected"));
    case LastWindowQuitScope::allAppsExcept:
        if (bundleId && settings.excludedBundleIds.contains(*bundleId)) return keep(QStringLiteral("excluded"));
        return quit(QStringLiteral("not excluded"));
    }
    return keep(QStringLiteral("unknown scope"));
}

}  // namespace varomint
