#pragma once

#include "VaroMint_Pro/settingsvalues/LastWindowQuitScope.h"

#include <QSet>
#include <QString>

#include <optional>

namespace varomint {

class Defaults;

// The settings the last-window quit decision reads, taken at the moment of the decision.
struct LastWindowQuitSettings {
    bool enabled = false;
    LastWindowQuitScope scope = LastWindowQuitScope::allApps;
    QSet<QString> selectedBundleIds;
    QSet<QString> excludedBundleIds;

    static LastWindowQuitSettings read(const Defaults& defaults);
};

// The application whose last tracked window has closed.
struct LastWindowQuitCandidate {
    bool hasRegularActivationPolicy = true;
    bool isTerminated = false;
    std::optional<QString> bundleIdentifier;
    // The user's file manager, which shows the desktop and its folders with no window of its own.
    bool isFileManager = false;
};

struct LastWindowQuitDecision {
    bool quit = false;
    QString reason;  // the word the debug log writes, such as "scope-all-apps"
};

// Whether to terminate the application, by the first rule that applies: never when the rule
// is off, for an accessory or terminated application, or for the user's file manager; then by
// scope.
LastWindowQuitDecision lastWindowQuitDecision(const LastWindowQuitSettings& settings,
                                              const LastWindowQuitCandidate& application);

}  // namespace varomint
