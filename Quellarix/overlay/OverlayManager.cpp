#include "Quellarix/overlay/OverlayManager.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "Quellarix/overlay/TopmostWindow.h"
#include "Quellarix/spaces/SkyLightSpaceOperator.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/ScreenLockObserver.h"

#include <algorithm>
#include <limits>

namespace quellarix {

OverlayManager::OverlayManager(ScreenLockObserver& lockObserver, platform::Platform& platform, QObject* parent)
    : QObject(parent), lockObserver_(lockObserver), platform_(platform) {
    // Delivered synchronously on the main thread and cancelled with the manager.
    cancellable_ = lockObserver_.subscribe([this](bool) { updateVisibility(); });
}

OverlayManager::~OverlayManager() {
    cancellable_.cancel();
    if (overlayWindow_) overlayWindow_->clearContent();
}

OverlayManager& OverlayManager::shared() {
    static OverlayManager* const instance =
        new OverlayManager(ScreenLockObserver::shared(), platform::Platform::current());
    return *instance;
}

void OverlayManager::enable(Content content, OverlayAnchor anchor, OverlayVisibility visibility,
                            std::optional<platform::Screen> screen) {
    reset();
    pinnedContent_ = std::move(content);
    pinnedScreen_ = screen ? std::move(screen) : platform_.screens().mainScreen();
    pinnedAnchor_ = anchor;
    visibility_ = visibility;
    setEnabled(true);
    Logger::info(QStringLiteral("Overlay: enabled (%1)").arg(toRaw(visibility)));
    updateVisibility();
}

void OverlayManager::disable() {
    reset();
    Logger::info(QStringLiteral("Overlay: disabled"));
}

void OverlayManager::reset() {
    hideWindow();
    pinnedContent_ = nullptr;
    pinnedScreen_.reset();
    lastWindowFrame_.reset();
    setEnabled(false);
}

void OverlayManager::updateVisibility() {
    if (!isEnabled_) return;
    if (isVisible(visibility_, lockObserver_.isLocked())) showWindow();
    else hideWindow();
}

std::optional<platform::Screen> OverlayManager::screenForWindow() const {
    if (pinnedScreen_) return pinnedScreen_;
    if (auto main = platform_.screens().mainScreen()) return main;
    const QList<platform::Screen> screens = platform_.screens().screens();
    if (screens.isEmpty()) return std::nullopt;
    return screens.first();
}

void OverlayManager::showWindow() {
    if (!pinnedContent_ || overlayWindow_) return;
    const std::optional<platform::Screen> screen = screenForWindow();
    if (!screen) return;
    std::unique_ptr<QWidget> content = pinnedContent_();
    if (!content) return;

    QRectF frame;
    if (lastWindowFrame_) {
        frame = *lastWindowFrame_;
    } else {
        const QSize fitting = content->sizeHint();
        const QSizeF size(std::max(fitting.width(), 1), std::max(fitting.height(), 1));
        frame = frameForAnchor(pinnedAnchor_, screen->frame, size);
    }

    auto window = std::make_unique<TopmostWindow>(frame);
    window->setContent(std::move(content));
    if (visibility_ == OverlayVisibility::lockScreenOnly) {
        window->setMovable(false);
        // Above the lock screen the overlay must never take keyboard focus from the login
        // field; it stays clickable.
        window->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    }
    window->show();
    window->raise();
    // Into the operator's private space, above full-screen spaces; without one it stays an
    // ordinary top-most window.
    if (const WId number = window->winId(); number <= std::numeric_limits<quint32>::max())
        SkyLightSpaceOperator::shared().moveWindow(quint32(number));

    overlayWindow_ = std::move(window);
    setShowing(true);
    Logger::info(QStringLiteral("Overlay: window shown"));
}

void OverlayManager::hideWindow() {
    if (overlayWindow_) {
        lastWindowFrame_ = overlayWindow_->screenFrame();
        overlayWindow_->clearContent();
        overlayWindow_->hide();
        overlayWindow_.reset();
    }
    setShowing(false);
}

void OverlayManager::setEnabled(bool enabled) {
    if (isEnabled_ == enabled) return;
    isEnabled_ = enabled;
    emit isEnabledChanged(enabled);
}

void OverlayManager::setShowing(bool showing) {
    if (isShowing_ == showing) return;
    isShowing_ = showing;
    emit isShowingChanged(showing);
}

}  // namespace quellarix
