#include "VaroMint_Pro/dock/window/NativeDockTasks.h"

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/window/NativeDockPreferences.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"

namespace varomint {

namespace {

// One queue for every operation, so a restore never overtakes the hide before it.
const QString kQueueLabel = QStringLiteral("com.varomintpro.nativeDockPreferences");

void logFailure(QStringView what, const platform::Result<void>& result) {
    if (!result) debugLog(u"[NativeDock] failed", QStringLiteral("%1: %2").arg(what, result.error().text));
}

}  // namespace

NativeDockTasks::NativeDockTasks(platform::Platform& platform) : platform_(platform) {}

NativeDockTasks::~NativeDockTasks() = default;

void NativeDockTasks::submit(const char16_t* what, Operation operation, Completion completion) {
    platform::Executor& executor = platform_.executor();
    platform::Platform& platform = platform_;
    executor.serial(kQueueLabel, platform::QoS::userInitiated)
        .post([&platform, &executor, what, operation = std::move(operation), completion = std::move(completion),
               alive = std::weak_ptr<bool>(alive_)] {
            const platform::Result<void> result = operation(platform);
            logFailure(QStringView(what), result);
            if (!completion) return;
            executor.main().post([alive, completion, result] {
                if (alive.lock()) completion(result);
            });
        });
}

void NativeDockTasks::hide(Completion completion) {
    submit(u"hide", [](platform::Platform& p) { return NativeDockPreferences(p).hideNativeDock(); }, std::move(completion));
}

void NativeDockTasks::restore(Completion completion) {
    submit(u"restore", [](platform::Platform& p) { return NativeDockPreferences(p).restoreNativeDock(); },
           std::move(completion));
}

void NativeDockTasks::setPosition(NativeDockPosition position, Completion completion) {
    submit(u"setPosition", [position](platform::Platform& p) { return NativeDockPreferences(p).setPosition(position); },
           std::move(completion));
}

void NativeDockTasks::readState(StateCompletion completion) {
    platform::Executor& executor = platform_.executor();
    platform::Platform& platform = platform_;
    executor.serial(kQueueLabel, platform::QoS::userInitiated)
        .post([&platform, &executor, completion = std::move(completion), alive = std::weak_ptr<bool>(alive_)] {
            const NativeDockPreferences preferences(platform);
            platform::Result<State> state = [&]() -> platform::Result<State> {
                const platform::Result<std::optional<QString>> delay = preferences.read(QStringLiteral("autohide-delay"));
                if (!delay) return std::unexpected(delay.error());
                const platform::Result<std::optional<QString>> orientation = preferences.read(QStringLiteral("orientation"));
                if (!orientation) return std::unexpected(orientation.error());
                return State{NativeDockPreferences::isHiddenDelay(*delay), NativeDockPreferences::positionForOrientation(*orientation)};
            }();
            if (!state) debugLog(u"[NativeDock] failed", QStringLiteral("read state: %1").arg(state.error().text));
            executor.main().post([alive, completion, state = std::move(state)] {
                if (alive.lock()) completion(state);
            });
        });
}

void NativeDockTasks::hideIfDisabled(Completion completion) {
    if (!Defaults(platform_.defaults().standard()).get(SettingsKeys::nativeDockDisabled())) return;
    submit(
        u"launch check",
        [](platform::Platform& p) -> platform::Result<void> {
            const NativeDockPreferences preferences(p);
            if (preferences.isNativeDockHidden()) return {};
            return preferences.hideNativeDock();
        },
        std::move(completion));
}

platform::Result<void> NativeDockTasks::restoreAtQuitAndWait() {
    const Defaults defaults(platform_.defaults().standard());
    if (!defaults.get(SettingsKeys::restoreNativeDockOnQuit()) || !defaults.get(SettingsKeys::nativeDockDisabled()))
        return {};
    platform::Result<void> result;
    platform::Platform& platform = platform_;
    platform_.executor().serial(kQueueLabel, platform::QoS::userInitiated).sync([&result, &platform] {
        result = NativeDockPreferences(platform).restoreNativeDock();
    });
    logFailure(u"restore at quit", result);
    return result;
}

}  // namespace varomint
