#include "Quellarix/overlay/OverlayManager.h"

#include "Platform/windows/OwnWindows.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "Quellarix/model/WindowNumber.h"
#include "Quellarix/overlay/TopmostWindow.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/ScreenLockObserver.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

#include <algorithm>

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

void OverlayManager::enable(QWidget* view, OverlayAnchor anchor, OverlayVisibility visibility,
                            std::optional<platform::Screen> screen) {
    reset();
    pinnedView_ = view;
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
    pinnedView_.clear();
    pinnedScreen_.reset();
    lastWindowFrame_.reset();
    setEnabled(false);
}

void OverlayManager::updateVisibility() {
    if (!isEnabled_) return;
    if (isVisible(visibility_, lockObserver_.isLocked())) showWindow();
    else hideWindow();
}

SkyLightSpaceOperator& OverlayManager::spaceOperator() {
    if (!spaceOperator_) spaceOperator_.emplace(mainConnectionID());
    return *spaceOperator_;
}

std::optional<platform::Screen> OverlayManager::screenForWindow() const {
    if (pinnedScreen_) return pinnedScreen_;
    if (auto main = platform_.screens().mainScreen()) return main;
    const QList<platform::Screen> screens = platform_.screens().screens();
    if (screens.isEmpty()) return std::nullopt;
    return screens.first();
}

void OverlayManager::showWindow() {
    if ((!pinnedContent_ && !pinnedView_) || overlayWindow_) return;
    const std::optional<platform::Screen> screen = screenForWindow();
    if (!screen) return;
    std::unique_ptr<QWidget> content = pinnedContent_ ? pinnedContent_() : nullptr;
    QWidget* shown = content ? content.get() : pinnedView_.data();
    if (!shown) return;

    QRectF frame;
    if (lastWindowFrame_) {
        frame = *lastWindowFrame_;
    } else {
        const QSize fitting = shown->sizeHint();
        const QSizeF size(std::max(fitting.width(), 1), std::max(fitting.height(), 1));
        frame = frameForAnchor(pinnedAnchor_, screen->frame, size);
    }

    auto window = std::make_unique<TopmostWindow>(frame);
    if (content) window->setContent(std::move(content));
    else window->borrowContent(shown);
    platform::OwnWindows& own = platform_.ownWindows();
    if (visibility_ == OverlayVisibility::lockScreenOnly) {
        window->setMovable(false);
        // Above the lock screen the overlay must never take keyboard focus from the login
        // field; it stays clickable.
        platform::WindowAttributes attributes = own.attributes(window.get());
        attributes.canBecomeKey = false;
        own.apply(window.get(), attributes);
    }
    own.orderFront(window.get());
    // Into the operator's private space, above full-screen spaces; without one it stays an
    // ordinary top-most window.
    if (const std::optional<quint32> number = windowNumber(qint64(window->winId())))
        spaceOperator().moveWindow(*number);

    overlayWindow_ = std::move(window);
    setShowing(true);
    Logger::info(QStringLiteral("Overlay: window shown"));
}

void OverlayManager::hideWindow() {
    if (overlayWindow_) {
        lastWindowFrame_ = overlayWindow_->screenFrame();
        overlayWindow_->clearContent();
        platform_.ownWindows().orderOut(overlayWindow_.get());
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
