#include "VaroMint_Pro/switcher/SharedPanelSwitcherHost.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <QEvent>
#include <QWidget>

namespace varomint {

SharedPanelSwitcherHost::SharedPanelSwitcherHost(PanelCoordinator& coordinator, ContentFactory content)
    : coordinator_(coordinator), content_(std::move(content)) {
    coordinator_.window().installEventFilter(this);
}

SharedPanelSwitcherHost::~SharedPanelSwitcherHost() = default;

std::optional<QString> SharedPanelSwitcherHost::currentlyDisplayedID() const { return coordinator_.currentlyDisplayedID(); }

void SharedPanelSwitcherHost::show(SwitcherPanelRequest request) {
    // A second show of what is up leaves the panel alone: its content follows the panel state,
    // so no new content is built for it.
    if (coordinator_.currentlyDisplayedID() == request.id && coordinator_.isUp()) return;

    PanelCoordinator::Show s;
    s.id = request.id;
    s.screen = request.screen;
    s.usesBackgroundWindow = request.showsBackground;
    s.animated = request.animated;
    if (request.freePositioner)
        s.freePositioner = [place = request.freePositioner](QSizeF size, const platform::Screen& screen) {
            return QRectF(place(screen, size), size);
        };
    s.onDismiss = request.onDismissed;
    std::unique_ptr<QWidget> content = content_ ? content_(request) : nullptr;
    coordinator_.show(std::move(s), std::move(content));
}

void SharedPanelSwitcherHost::hide(bool animated, bool skipDismissal) { coordinator_.hide(animated, skipDismissal); }

std::optional<QRectF> SharedPanelSwitcherHost::panelFrame() const {
    if (!coordinator_.currentlyDisplayedID() || !coordinator_.window().isOrderedIn()) return std::nullopt;
    return coordinator_.frame();
}

std::optional<QRectF> SharedPanelSwitcherHost::visibleChildPanelsFrame() const {
    const std::optional<QList<QWidget*>> windows = coordinator_.visibleChildPanelWindows();
    if (!windows) return std::nullopt;
    platform::OwnWindows& own = platform::Platform::current().ownWindows();
    std::optional<QRectF> united;
    for (const QWidget* window : *windows) {
        const QRectF f = own.frame(window);
        united = united ? united->united(f) : f;
    }
    return united;
}

platform::Subscription SharedPanelSwitcherHost::observeFrameChanges(std::function<void()> changed) {
    return frameChanged_.add(std::move(changed));
}

bool SharedPanelSwitcherHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &coordinator_.window() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        frameChanged_.notify();
    return QObject::eventFilter(watched, event);
}

}  // namespace varomint
