#include "VaroMint_Pro/previews/LastWindowQuitRule.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

namespace varomint {

namespace {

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
    if (!settings.enabled) return keep(QStringLiteral("setting-disabled"));
    if (!application.hasRegularActivationPolicy) return keep(QStringLiteral("non-regular-activation-policy"));
    if (application.isTerminated) return keep(QStringLiteral("app-terminated"));
    const std::optional<QString>& bundleId = application.bundleIdentifier;
    if (application.isFileManager) return keep(QStringLiteral("file-manager"));

    switch (settings.scope) {
    case LastWindowQuitScope::allApps:
        return quit(QStringLiteral("scope-all-apps"));
    case LastWindowQuitScope::selectedApps:
        if (!bundleId) return keep(QStringLiteral("missing-bundle-id"));
        if (settings.selectedBundleIds.contains(*bundleId)) return quit(QStringLiteral("scope-selected-apps"));
        return keep(QStringLiteral("not-in-selected-apps"));
    case LastWindowQuitScope::allAppsExcept:
        if (bundleId && settings.excludedBundleIds.contains(*bundleId)) return keep(QStringLiteral("in-excluded-apps"));
        return quit(QStringLiteral("scope-all-apps-except"));
    }
    return keep(QStringLiteral("setting-disabled"));
}

}  // namespace varomint
