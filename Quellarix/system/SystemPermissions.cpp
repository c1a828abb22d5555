#include "Quellarix/system/SystemPermissions.h"

#include "Platform/ax/AX.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/system/CachedScreenCaptureGranted.h"
#include "Quellarix/system/GlobalHeadless.h"
#include "Quellarix/system/Logger.h"

#include <QUrl>

#include <mutex>

namespace quellarix {

namespace {

constexpr QLatin1StringView kAccessibilityPane{
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"};
constexpr QLatin1StringView kScreenCapturePane{
    "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture"};

void readDesktopForms(platform::Platform& platform, PermissionState& state) {
    state.accessibilityBus = platform.ax().accessibilityBusState();
    state.screenCaptureNeedsGrant = platform.windowServer().screenCaptureNeedsGrant();
}

void openAddress(QLatin1StringView text) {
    const QUrl url(text);
    if (!url.isValid()) return;
    platform::Platform::current().workspace().openURL(url);
}

}  // namespace

// What the refresh work shares with the object across threads: the lock, and the object
// itself while it lives (touched on the main thread only).
struct SystemPermissions::Shared {
    std::mutex lock;
    SystemPermissions* owner = nullptr;
};

SystemPermissions::SystemPermissions(platform::Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    currentState_.accessibilityGranted = platform_.ax().isProcessTrusted();
    currentState_.screenCaptureGranted = !globalHeadless.load() && CachedScreenCaptureGranted::get();
    // Subscribed first, so that no change after the reading goes unheard.
    busStateChanges_ = platform_.ax().onAccessibilityBusStateChanged(
        [&platform = platform_, weak = std::weak_ptr<Shared>(shared_)](platform::AccessibilityBusState) {
            postRefresh(platform, weak);
        });
    readDesktopForms(platform_, currentState_);
}

SystemPermissions::~SystemPermissions() {
    busStateChanges_.cancel();
    shared_->owner = nullptr;
}

void SystemPermissions::refresh() { postRefresh(platform_, shared_); }

void SystemPermissions::postRefresh(platform::Platform& platform, std::weak_ptr<Shared> weak) {
    platform::Executor& executor = platform.executor();
    executor.global(platform::QoS::utility).post([weak, &platform, &executor] {
        PermissionState fresh;
        fresh.accessibilityGranted = platform.ax().isProcessTrusted();
        fresh.screenCaptureGranted = !globalHeadless.load() && platform.windowServer().preflightScreenCaptureAccess();
        readDesktopForms(platform, fresh);
        if (const auto alive = weak.lock()) {
            std::lock_guard guard(alive->lock);
            CachedScreenCaptureGranted::get();
            CachedScreenCaptureGranted::set(fresh.screenCaptureGranted);
        }
        executor.main().post([weak, fresh] {
            const auto alive = weak.lock();
            if (alive && alive->owner) alive->owner->apply(fresh);
        });
    });
}

void SystemPermissions::apply(PermissionState fresh) {
    if (fresh == currentState_) return;
    currentState_ = fresh;
    emit currentStateChanged(currentState_);
}

void SystemPermissions::requestAccessibility() {
    platform::Platform::current().ax().isProcessTrustedWithOptions(true);
    openAddress(kAccessibilityPane);
}

void SystemPermissions::requestScreenRecording() {
    if (globalHeadless.load()) {
        Logger::debug(QStringLiteral("requestScreenRecording skipped \u2014 headless mode is active"));
        return;
    }
    platform::Platform::current().windowServer().requestScreenCaptureAccess();
    openAddress(kScreenCapturePane);
}

void SystemPermissions::enableAccessibilityBus() {
    // The bus may take a moment to answer: never on the main thread.
    platform::Platform& platform = platform_;
    platform.executor().global(platform::QoS::userInitiated).post([&platform, weak = std::weak_ptr<Shared>(shared_)] {
        platform.ax().enableAccessibilityBus();
        postRefresh(platform, weak);
    });
}

void SystemPermissions::openSystemSettings(PermissionType type) {
    openAddress(type == PermissionType::accessibility ? kAccessibilityPane : kScreenCapturePane);
}

bool SystemPermissions::screenCaptureAllowed() {
    if (globalHeadless.load()) return false;
    if (CachedScreenCaptureGranted::get()) return true;
    if (globalHeadless.load()) return false;
    if (!platform::Platform::current().windowServer().preflightScreenCaptureAccess()) return false;
    CachedScreenCaptureGranted::set(true);
    return true;
}

bool SystemPermissions::accessibilityAllowed() { return platform::Platform::current().ax().isProcessTrusted(); }

void SystemPermissions::resetProcessStateForTesting() {
    globalHeadless.store(false);
    CachedScreenCaptureGranted::resetForTesting();
}

}  // namespace quellarix
