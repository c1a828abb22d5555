#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/settings/AppSenseSettings.h"
#include "VaroMint_Pro/settings/DisplayKey.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Queue;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class Defaults;
class DockProfile;
class DockProfileManager;

// The profile side of AppSense: switches every display to the profile linked to the frontmost
// application, and returns to the profile of before once an unlinked application is in front.
//
// The user's own per-display assignments are remembered at the first switch, return or not, and
// a return puts back only the displays AppSense itself set: a display the user assigned again
// meanwhile keeps that choice. [main]
class AppSenseSwitcher : public std::enable_shared_from_this<AppSenseSwitcher> {
public:
    struct Environment {
        DockProfileManager& profiles;
        Defaults& defaults;
        quellarix::Quellarix& facade;
        platform::Queue& main;
        std::function<QList<DisplayKey>()> attachedDisplays;
        std::function<const AppSenseSettings&()> settings;
    };

    // The record of the switches since the last return, kept while a return may follow.
    struct Session {
        QString appliedProfileId;
        std::optional<QString> previousProfileId;
        std::optional<platform::TaskHandle<void>> returnTask;
        platform::Subscription windowEvents;
    };

    static std::shared_ptr<AppSenseSwitcher> create(Environment environment);
    AppSenseSwitcher(const AppSenseSwitcher&) = delete;
    AppSenseSwitcher& operator=(const AppSenseSwitcher&) = delete;

    void handleFrontmostApp(const platform::RunningApplicationRef& application);
    void resetSession();

    const std::optional<Session>& session() const { return session_; }
    bool returnPending() const { return session_ && session_->returnTask.has_value(); }

    // The first enabled profile in stored order that links the bundle id.
    std::optional<DockProfile> findLinkedProfile(const QString& bundleId) const;
    // Active, and shown on every attached display.
    bool isProfileActiveEverywhere(const QString& profileId) const;

    // `current` with every display whose entry is still the one AppSense wrote (`written`) given
    // back its entry in `remembered` (or none, when it had none); every other entry is the user's.
    static QMap<QString, QString> restoredMapping(const QMap<QString, QString>& current,
                                                  const QMap<QString, QString>& written,
                                                  const QMap<QString, QString>& remembered);

private:
    explicit AppSenseSwitcher(Environment environment);

    const AppSenseSettings& settings() const { return env_.settings(); }
    bool canReturn() const;
    void switchTo(const DockProfile& profile, const QString& bundleId);
    void scheduleReturn();
    void handleWindowDisappeared();
    void performReturn(const QString& appliedProfileId);
    platform::Subscription subscribeToWindowEvents();
    // Takes the user's assignments unless they are remembered already; a profile chosen by hand
    // since the last switch makes them the user's assignments afresh.
    void rememberUserAssignments();

    static platform::Task<void> returnTask(std::weak_ptr<AppSenseSwitcher> weak, QString appliedProfileId,
                                           platform::Duration delay);
    // Nothing when the switcher went meanwhile.
    static platform::Task<std::optional<bool>> linkedAppsHaveWindows(std::weak_ptr<AppSenseSwitcher> weak,
                                                                     QString appliedProfileId);

    Environment env_;
    std::optional<Session> session_;
    std::optional<QString> frontmostBundleId_;
    // The mapping before AppSense first changed it, what AppSense last wrote over it and the
    // profile it applied; kept whether or not a return is on.
    struct Memory {
        QMap<QString, QString> userMapping;
        QString userActiveProfileId;
        QMap<QString, QString> writtenMapping;
        QString appliedProfileId;
    };
    std::optional<Memory> memory_;
};

}  // namespace varomint
