#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/screens/Screen.h"
#include "Quellarix/overlay/OverlayAnchor.h"
#include "Quellarix/overlay/OverlayVisibility.h"
#include "Quellarix/spaces/SkyLightSpaceOperator.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace quellarix {

class ScreenLockObserver;
class TopmostWindow;

// The one pinned overlay: its content, screen, anchor and lock-state rule. It shows or hides
// the overlay window on every lock-state change and keeps the window's frame across hiding
// while it stays enabled. Main thread.
class OverlayManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool isShowing READ isShowing NOTIFY isShowingChanged)

public:
    // Makes a fresh content widget each time the window is shown.
    using Content = std::function<std::unique_ptr<QWidget>()>;

    OverlayManager(ScreenLockObserver& lockObserver, platform::Platform& platform, QObject* parent = nullptr);
    ~OverlayManager() override;

    // Replaces whatever was pinned; the main screen when `screen` is absent.
    void enable(Content content, OverlayAnchor anchor, OverlayVisibility visibility,
                std::optional<platform::Screen> screen = std::nullopt);
    // Pins a view its caller keeps (the declarative helper's content): the window borrows it
    // while shown and hands it back when hidden. The view must outlive the pin.
    void enable(QWidget* view, OverlayAnchor anchor, OverlayVisibility visibility,
                std::optional<platform::Screen> screen = std::nullopt);
    void disable();
    QWidget* pinnedView() const { return pinnedView_; }

    bool isEnabled() const { return isEnabled_; }
    bool isShowing() const { return isShowing_; }
    OverlayAnchor pinnedAnchor() const { return pinnedAnchor_; }
    OverlayVisibility visibility() const { return visibility_; }
    // Screen coordinates of the window when it was last hidden.
    std::optional<QRectF> lastWindowFrame() const { return lastWindowFrame_; }
    // The window while shown.
    TopmostWindow* overlayWindow() const { return overlayWindow_.get(); }
    // The private space a shown window joins; none before one was made.
    std::optional<quint64> overlaySpaceID() const {
        return spaceOperator_ ? spaceOperator_->spaceID() : std::nullopt;
    }

    void updateVisibility();
    void showWindow();
    void hideWindow();

    static QRectF frameForAnchor(const OverlayAnchor& anchor, const QRectF& screenFrame, QSizeF size) {
        return anchor.placement(screenFrame, size);
    }

signals:
    void isEnabledChanged(bool isEnabled);
    void isShowingChanged(bool isShowing);

private:
    void reset();
    void setEnabled(bool enabled);
    void setShowing(bool showing);
    std::optional<platform::Screen> screenForWindow() const;
    SkyLightSpaceOperator& spaceOperator();

    ScreenLockObserver& lockObserver_;
    platform::Platform& platform_;
    bool isEnabled_ = false;
    bool isShowing_ = false;
    std::unique_ptr<TopmostWindow> overlayWindow_;
    Content pinnedContent_;
    QPointer<QWidget> pinnedView_;
    std::optional<platform::Screen> pinnedScreen_;
    OverlayAnchor pinnedAnchor_ = OverlayAnchor::center();
    OverlayVisibility visibility_ = OverlayVisibility::always;
    std::optional<QRectF> lastWindowFrame_;
    // Made with the main connection when a window is first shown.
    std::optional<SkyLightSpaceOperator> spaceOperator_;
    platform::Subscription cancellable_;
};

}  // namespace quellarix
