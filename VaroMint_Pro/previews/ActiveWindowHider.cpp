#include "VaroMint_Pro/previews/ActiveWindowHider.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/model/WindowNumber.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/spaces/WindowStash.h"
#include "Quellarix/system/ProcessEvent.h"
#include "Quellarix/windowserver/WindowServerBridge.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

#include <QSet>

#include <chrono>

namespace varomint {

namespace {

using quellarix::CapturedWindow;
using quellarix::Quellarix;
using quellarix::WindowSpaces;
using quellarix::WindowStash;

constexpr std::chrono::milliseconds kVerifyDelay{250};
constexpr qint64 kUserDesktopSpaceType = 0;

void logRestoreFailure(quint32 windowID, const QString& error) {
    debugLog(u"[WindowHider] restore failed", QStringLiteral("windowID=%1 error=%2").arg(windowID).arg(error));
}

bool isOnDesktopSpace(quint32 windowID) {
    QSet<quint64> desktops;
    if (const auto displays = WindowSpaces::managedDisplays())
        for (const quellarix::ManagedDisplay& display : *displays)
            for (const quellarix::ManagedSpace& space : display.spaces)
                if (space.type == kUserDesktopSpaceType) desktops.insert(space.id);
    for (const quint64 space : WindowSpaces::spacesForWindow(windowID))
        if (desktops.contains(space)) return true;
    return false;
}

}  // namespace

QString ActiveWindowHider::HideFailure::errorDescription() const {
    switch (kind) {
    case Kind::stashFailed: return QStringLiteral("Hiding the window failed: ") + stashError;
    case Kind::noFrontmostApp: return QStringLiteral("No frontmost application is available.");
    case Kind::noVisibleWindow: return QStringLiteral("The frontmost application has no visible window to hide.");
    case Kind::notOnDesktop:
        return QStringLiteral("Only windows on a Desktop space can be hidden. Fullscreen and tiled windows are skipped.");
    case Kind::stashUnavailable: return QStringLiteral("The hidden-window space could not be created.");
    }
    return {};
}

ActiveWindowHider::ActiveWindowHider(Quellarix& facade, QObject* parent)
    : QObject(parent), platform_(platform::Platform::current()), facade_(facade) {
    restorePersistedWindows();
}

ActiveWindowHider::~ActiveWindowHider() { stopObservingActivations(); }

// --- Hiding ---

std::expected<CapturedWindow, ActiveWindowHider::HideFailure> ActiveWindowHider::hideActiveWindow() {
    using Kind = HideFailure::Kind;
    const platform::RunningApplicationRef application = facade_.frontmostApplication();
    if (!application || application->bundleIdentifier() == platform_.bundles().mainBundle().bundleIdentifier())
        return std::unexpected(HideFailure{Kind::noFrontmostApp, {}});

    QList<CapturedWindow> visible;
    if (const auto state = facade_.appWindowState(*application))
        for (const CapturedWindow& window : state->windows())
            if (!window.isMinimized && !window.isOwnerHidden) visible.append(window);
    if (visible.isEmpty()) return std::unexpected(HideFailure{Kind::noVisibleWindow, {}});

    CapturedWindow target = visible.front();
    if (const auto focused = quellarix::focusedWindow(visible.front().appAxElement); focused && *focused)
        for (const CapturedWindow& window : visible)
            if (window.axElement == **focused) {
                target = window;
                break;
            }

    if (!isOnDesktopSpace(target.id)) return std::unexpected(HideFailure{Kind::notOnDesktop, {}});
    const std::optional<quint64> space = ensureStashSpace(target.id);
    if (!space) return std::unexpected(HideFailure{Kind::stashUnavailable, {}});
    if (const auto stashed = WindowStash::addWindows({target.id}, *space); !stashed) {
        const QString error = stashed.error().description();
        debugLog(u"[WindowHider] stash failed", QStringLiteral("windowID=%1 error=%2").arg(target.id).arg(error));
        return std::unexpected(HideFailure{Kind::stashFailed, error});
    }
    hiddenWindows_.append({target.id, target.ownerPID});
    persistHiddenWindows();
    observeActivations();
    platform::spawn(platform_.executor().main(), afterHide(QPointer(this), facade_, application, target));
    return target;
}

std::optional<quint64> ActiveWindowHider::ensureStashSpace(quint32 windowID) {
    if (!stashSpaceID_) {
        if (const auto created = WindowStash::createSpace())
            stashSpaceID_ = *created;
        else
            debugLog(u"[WindowHider] stash space unavailable", created.error().description());
    }
    if (!stashSpaceID_) debugLog(u"[WindowHider] no stash space", QStringLiteral("windowID=%1").arg(windowID));
    return stashSpaceID_;
}

platform::Task<void> ActiveWindowHider::afterHide(QPointer<ActiveWindowHider> self, Quellarix& facade,
                                                 platform::RunningApplicationRef application, CapturedWindow target) {
    co_await focusNextWindow(facade, application, target);
    const auto waited = co_await platform::sleep(kVerifyDelay);
    (void)waited;
    if (self) self->verifyStash(target.id);
}

platform::Task<void> ActiveWindowHider::focusNextWindow(Quellarix& facade, platform::RunningApplicationRef application,
                                                       CapturedWindow target) {
    platform::Platform& platform = platform::Platform::current();
    const QList<quellarix::CGWindowDescriptor> onScreen = quellarix::onScreenWindowDescriptors();
    QSet<quint32> onScreenIDs;
    for (const auto& descriptor : onScreen) onScreenIDs.insert(descriptor.windowID);

    std::optional<CapturedWindow> next;
    if (const auto state = facade.appWindowState(*application))
        for (const CapturedWindow& window : state->windows())
            if (window.id != target.id && !window.isMinimized && !window.isOwnerHidden &&
                !WindowStash::isWindowStashed(window.id) && onScreenIDs.contains(window.id)) {
                next = window;
                break;
            }
    if (next) {
        const auto focused = co_await facade.focusWindow(*next);
        (void)focused;
        co_return;
    }
    const qint32 ownPID = platform.processInfo().processIdentifier();
    for (const auto& descriptor : onScreen) {
        if (descriptor.ownerPID == target.ownerPID || descriptor.ownerPID == ownPID) continue;
        const platform::RunningApplicationRef owner = platform.workspace().runningApplication(descriptor.ownerPID);
        if (!owner || owner->activationPolicy() != platform::RunningApplication::ActivationPolicy::regular) continue;
        owner->activate();
        co_return;
    }
    // Else the desktop's file manager takes the focus, where it runs.
    const std::optional<QString> fileManager = platform.workspace().fileManagerBundleIdentifier();
    if (!fileManager || fileManager->isEmpty()) co_return;
    for (const platform::RunningApplicationRef& app : platform.workspace().runningApplications())
        if (app && app->bundleIdentifier() == *fileManager) {
            app->activate();
            co_return;
        }
}

void ActiveWindowHider::verifyStash(quint32 windowID) {
    if (WindowStash::isWindowStashed(windowID)) return;
    debugLog(u"[WindowHider] stash did not take", QStringLiteral("windowID=%1").arg(windowID));
    hiddenWindows_.removeIf([&](const HiddenWindow& h) { return h.windowID == windowID; });
    persistHiddenWindows();
    if (hiddenWindows_.isEmpty()) stopObservingActivations();
}

// --- Restoring ---

QList<quint32> ActiveWindowHider::hiddenWindowIDs(qint32 pid) const {
    QList<quint32> ids;
    for (const HiddenWindow& h : hiddenWindows_)
        if (h.ownerPID == pid) ids.append(h.windowID);
    return ids;
}

bool ActiveWindowHider::restoreWindow(quint32 windowID) {
    const auto moved = WindowSpaces::moveWindowToCurrentSpace(windowID);
    if (!moved) logRestoreFailure(windowID, moved.error().description());
    return bool(moved);
}

void ActiveWindowHider::restoreStashedWindows(qint32 pid) {
    for (const quellarix::CGWindowDescriptor& window : quellarix::windowDescriptors(pid))
        if (WindowStash::isWindowStashed(window.windowID)) restoreWindow(window.windowID);
}

void ActiveWindowHider::restoreEntries(const QList<HiddenWindow>& entries) {
    QSet<quint32> moved;
    for (const HiddenWindow& entry : entries)
        if (restoreWindow(entry.windowID)) moved.insert(entry.windowID);
    hiddenWindows_.removeIf([&](const HiddenWindow& h) { return moved.contains(h.windowID); });
    persistHiddenWindows();
    destroyStashSpaceIfEmpty();
}

void ActiveWindowHider::destroyStashSpaceIfEmpty() {
    if (!hiddenWindows_.isEmpty()) return;
    stopObservingActivations();
    if (!stashSpaceID_) return;
    const auto destroyed = WindowStash::destroySpace(*stashSpaceID_);
    (void)destroyed;
    stashSpaceID_.reset();
}

void ActiveWindowHider::restoreHiddenWindows(qint32 pid) {
    QList<HiddenWindow> entries;
    for (const HiddenWindow& h : hiddenWindows_)
        if (h.ownerPID == pid) entries.append(h);
    if (entries.isEmpty()) return;
    restoreEntries(entries);
}

void ActiveWindowHider::restoreAll() {
    restoreEntries(hiddenWindows_);
    if (hiddenWindows_.isEmpty()) return;
    // Windows that could not be moved back stay listed for the next start; the space that holds
    // them stays too.
    stopObservingActivations();
}

void ActiveWindowHider::forgetWindows(qint32 pid) {
    hiddenWindows_.removeIf([&](const HiddenWindow& h) { return h.ownerPID == pid; });
    persistHiddenWindows();
    destroyStashSpaceIfEmpty();
}

void ActiveWindowHider::restorePersistedWindows() {
    const QList<qint64> stored = Defaults::standard().get(SettingsKeys::stashedWindowIDs());
    if (stored.isEmpty()) return;
    for (const qint64 value : stored) {
        const std::optional<quint32> number = quellarix::windowNumber(value);
        if (!number) continue;
        const quint32 windowID = *number;
        if (!WindowStash::isWindowStashed(windowID)) continue;
        const std::optional<quellarix::CGWindowDescriptor> descriptor = quellarix::windowDescriptorForID(windowID);
        if (!descriptor) continue;  // the window is gone
        if (!restoreWindow(windowID)) hiddenWindows_.append({windowID, descriptor->ownerPID});
    }
    // Only the windows still stranded stay listed.
    persistHiddenWindows();
    observeActivations();
}

void ActiveWindowHider::persistHiddenWindows() const {
    QList<qint64> ids;
    for (const HiddenWindow& h : hiddenWindows_) ids.append(h.windowID);
    const Defaults& defaults = Defaults::standard();
    if (defaults.get(SettingsKeys::stashedWindowIDs()) != ids) defaults.set(SettingsKeys::stashedWindowIDs(), ids);
}

// --- Process events ---

void ActiveWindowHider::observeActivations() {
    if (activationConnection_ || hiddenWindows_.isEmpty()) return;
    activationConnection_ =
        facade_.processEvents(this, [self = QPointer(this)](const quellarix::ProcessEvent& event) {
            if (self) self->handleProcessEvent(event);
        });
}

void ActiveWindowHider::stopObservingActivations() {
    if (activationConnection_) QObject::disconnect(activationConnection_);
    activationConnection_ = {};
}

void ActiveWindowHider::handleProcessEvent(const quellarix::ProcessEvent& event) {
    const QPointer<ActiveWindowHider> self(this);
    const quellarix::ProcessEvent copy = event;
    platform_.executor().main().post([self, copy] {
        if (!self) return;
        if (const auto* terminated = std::get_if<quellarix::ProcessEvent::ApplicationTerminated>(&copy.payload))
            self->forgetWindows(terminated->pid);
        else if (const auto* activated = std::get_if<quellarix::ProcessEvent::ApplicationActivated>(&copy.payload);
                 activated && activated->application)
            self->restoreHiddenWindows(activated->application->processIdentifier());
    });
}

}  // namespace varomint
