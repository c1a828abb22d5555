#include "VaroMint_Pro/dock/appsense/AppSenseSwitcher.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/appsense/AppSenseController.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <QSet>

#include <algorithm>
#include <chrono>

namespace varomint {

namespace {

QMap<QString, QString> currentMapping(const Defaults& defaults) {
    return defaults.get(SettingsKeys::displayProfileMapping());
}

}  // namespace

std::shared_ptr<AppSenseSwitcher> AppSenseSwitcher::create(Environment environment) {
    return std::shared_ptr<AppSenseSwitcher>(new AppSenseSwitcher(std::move(environment)));
}

AppSenseSwitcher::AppSenseSwitcher(Environment environment) : env_(std::move(environment)) {}

std::optional<DockProfile> AppSenseSwitcher::findLinkedProfile(const QString& bundleId) const {
    for (const DockProfile& profile : env_.profiles.profiles())
        if (profile.isEnabled && profile.linkedAppBundleIds().contains(bundleId)) return profile;
    return std::nullopt;
}

bool AppSenseSwitcher::isProfileActiveEverywhere(const QString& profileId) const {
    if (env_.profiles.activeProfileId() != profileId) return false;
    const QMap<QString, QString> mapping = currentMapping(env_.defaults);
    const QList<DisplayKey> displays = env_.attachedDisplays();
    return std::all_of(displays.cbegin(), displays.cend(), [&](const DisplayKey& display) {
        return env_.profiles.profileForDisplay(display, mapping).id == profileId;
    });
}

QMap<QString, QString> AppSenseSwitcher::restoredMapping(const QMap<QString, QString>& current,
                                                         const QMap<QString, QString>& written,
                                                         const QMap<QString, QString>& remembered) {
    QMap<QString, QString> restored = current;
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        const auto now = current.constFind(it.key());
        if (now == current.cend() || now.value() != it.value()) continue;  // set again by the user
        const auto before = remembered.constFind(it.key());
        if (before == remembered.cend())
            restored.remove(it.key());
        else
            restored.insert(it.key(), before.value());
    }
    return restored;
}

bool AppSenseSwitcher::canReturn() const {
    return settings().returnEnabled && env_.profiles.enabledProfiles().size() >= 2;
}

void AppSenseSwitcher::handleFrontmostApp(const platform::RunningApplicationRef& application) {
    const std::optional<QString> bundleId = application ? application->bundleIdentifier() : std::nullopt;
    if (!bundleId || bundleId->isEmpty()) {
        frontmostBundleId_.reset();
        return;
    }
    frontmostBundleId_ = bundleId;
    const std::optional<DockProfile> linked = findLinkedProfile(*bundleId);
    if (!linked) {
        scheduleReturn();
        return;
    }
    if (returnPending()) {
        session_->returnTask->cancel();
        session_->returnTask.reset();
    }
    if (isProfileActiveEverywhere(linked->id)) return;

    rememberUserAssignments();
    if (canReturn()) {
        if (session_ && !isProfileActiveEverywhere(session_->appliedProfileId)) resetSession();
        if (session_) {
            session_->appliedProfileId = linked->id;
        } else {
            const QString& before = memory_->userActiveProfileId;
            session_ = Session{.appliedProfileId = linked->id,
                               .previousProfileId = before != linked->id ? std::optional(before) : std::nullopt,
                               .returnTask = std::nullopt,
                               .windowEvents = subscribeToWindowEvents()};
        }
    } else {
        resetSession();
    }
    switchTo(*linked, *bundleId);
}

void AppSenseSwitcher::rememberUserAssignments() {
    if (memory_ && !isProfileActiveEverywhere(memory_->appliedProfileId)) memory_.reset();
    if (!memory_)
        memory_ = Memory{.userMapping = currentMapping(env_.defaults),
                         .userActiveProfileId = env_.profiles.activeProfileId(),
                         .writtenMapping = {},
                         .appliedProfileId = {}};
}

void AppSenseSwitcher::switchTo(const DockProfile& profile, const QString& bundleId) {
    env_.profiles.switchToProfile(profile.id, DirectProfileShortcutTarget::allDisplays);
    memory_->writtenMapping = currentMapping(env_.defaults);
    memory_->appliedProfileId = profile.id;
    debugLog(u"[AppSense] auto-switch", QStringLiteral(u"\u2192 %1 (linked to %2)").arg(profile.name, bundleId));
}

void AppSenseSwitcher::scheduleReturn() {
    if (!canReturn()) {
        resetSession();
        return;
    }
    if (!session_ || session_->returnTask) return;
    if (!isProfileActiveEverywhere(session_->appliedProfileId)) {
        resetSession();
        return;
    }
    const double seconds = settings().returnDelay >= 0 ? settings().returnDelay : 0.0;  // NaN too
    const auto delay = std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(seconds));
    session_->returnTask = platform::spawn(env_.main, returnTask(weak_from_this(), session_->appliedProfileId, delay));
}

platform::Task<std::optional<bool>> AppSenseSwitcher::linkedAppsHaveWindows(std::weak_ptr<AppSenseSwitcher> weak,
                                                                          QString appliedProfileId) {
    QStringList linked;
    quellarix::Quellarix* facade = nullptr;
    {
        const std::shared_ptr<AppSenseSwitcher> self = weak.lock();
        if (!self) co_return std::nullopt;
        if (!self->settings().waitsForLinkedApps) co_return false;
        const QList<DockProfile>& profiles = self->env_.profiles.profiles();
        const auto profile = std::find_if(profiles.cbegin(), profiles.cend(),
                                          [&](const DockProfile& p) { return p.id == appliedProfileId; });
        if (profile == profiles.cend()) co_return false;
        linked = profile->linkedAppBundleIds();
        facade = &self->env_.facade;
    }
    const QList<quellarix::CapturedWindow> windows = co_await facade->allWindows();
    if (weak.expired()) co_return std::nullopt;
    QSet<QString> owners;
    for (const quellarix::CapturedWindow& window : windows)
        if (window.ownerBundleID) owners.insert(*window.ownerBundleID);
    co_return std::any_of(linked.cbegin(), linked.cend(), [&](const QString& id) { return owners.contains(id); });
}

platform::Task<void> AppSenseSwitcher::returnTask(std::weak_ptr<AppSenseSwitcher> weak, QString appliedProfileId,
                                                  platform::Duration delay) {
    const auto waitAgain = [&weak] {
        if (const std::shared_ptr<AppSenseSwitcher> self = weak.lock(); self && self->session_)
            self->session_->returnTask.reset();
    };
    const std::optional<bool> windows = co_await linkedAppsHaveWindows(weak, appliedProfileId);
    if (!windows) co_return;
    if (*windows) {
        waitAgain();
        co_return;
    }
    if (delay > platform::Duration::zero()) {
        const platform::Result<void> slept = co_await platform::sleep(delay);
        if (!slept || co_await platform::isCancelled()) co_return;
        const std::optional<bool> again = co_await linkedAppsHaveWindows(weak, appliedProfileId);
        if (!again) co_return;
        if (*again) {
            waitAgain();
            co_return;
        }
    }
    if (const std::shared_ptr<AppSenseSwitcher> self = weak.lock()) self->performReturn(appliedProfileId);
}

void AppSenseSwitcher::performReturn(const QString& appliedProfileId) {
    if (session_) session_->returnTask.reset();
    const auto target = [&]() -> std::optional<QString> {
        if (!settings().isEnabled || !settings().returnEnabled) return std::nullopt;
        if (env_.profiles.enabledProfiles().size() < 2) return std::nullopt;
        if (!session_ || session_->appliedProfileId != appliedProfileId) return std::nullopt;
        if (!isProfileActiveEverywhere(appliedProfileId)) return std::nullopt;
        if (!frontmostBundleId_ || findLinkedProfile(*frontmostBundleId_)) return std::nullopt;
        return AppSenseController::validProfileID(settings().returnProfileId, session_->previousProfileId,
                                                  env_.profiles.profiles());
    }();
    if (target && *target != env_.profiles.activeProfileId()) {
        if (memory_) {
            const QMap<QString, QString> restored =
                restoredMapping(currentMapping(env_.defaults), memory_->writtenMapping, memory_->userMapping);
            (void)env_.defaults.set(SettingsKeys::displayProfileMapping(), restored);
            memory_.reset();
        }
        env_.profiles.setActiveProfile(*target);
        debugLog(u"[AppSense] unlinked-app switch", QStringLiteral(u"\u2192 %1").arg(*target));
    }
    resetSession();
}

void AppSenseSwitcher::resetSession() {
    if (returnPending()) session_->returnTask->cancel();
    session_.reset();
}

platform::Subscription AppSenseSwitcher::subscribeToWindowEvents() {
    const std::weak_ptr<AppSenseSwitcher> weak = weak_from_this();
    platform::Queue& main = env_.main;
    return env_.facade.windowEvents([weak, &main](const quellarix::WindowEvent& event) {
        if (!std::holds_alternative<quellarix::WindowEvent::WindowDisappeared>(event.payload)) return;
        main.post([weak] {
            if (const std::shared_ptr<AppSenseSwitcher> self = weak.lock()) self->handleWindowDisappeared();
        });
    });
}

void AppSenseSwitcher::handleWindowDisappeared() {
    if (!settings().waitsForLinkedApps) return;
    if (returnPending()) return;
    if (!frontmostBundleId_) return;
    if (!findLinkedProfile(*frontmostBundleId_)) scheduleReturn();
}

}  // namespace varomint
