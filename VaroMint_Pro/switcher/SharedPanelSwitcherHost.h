#pragma once

#include "Platform/core/Subscribers.h"
#include "VaroMint_Pro/switcher/SwitcherPanelHost.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace varomint {

class PanelCoordinator;

// The switcher's panel in the application's shared floating panel: the switcher's show becomes
// a show of the coordinator with the session content the factory builds, freely positioned, not
// anchored to anything. Moves and resizes of the panel window are passed to the observers.
// Main thread.
class SharedPanelSwitcherHost final : public QObject, public SwitcherPanelHost {
    Q_OBJECT

public:
    using ContentFactory = std::function<std::unique_ptr<QWidget>(const SwitcherPanelRequest&)>;

    SharedPanelSwitcherHost(PanelCoordinator& coordinator, ContentFactory content);
    ~SharedPanelSwitcherHost() override;

    std::optional<QString> currentlyDisplayedID() const override;
    void show(SwitcherPanelRequest request) override;
    void hide(bool animated, bool skipDismissal) override;
    std::optional<QRectF> panelFrame() const override;
    std::optional<QRectF> visibleChildPanelsFrame() const override;
    platform::Subscription observeFrameChanges(std::function<void()> changed) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PanelCoordinator& coordinator_;
    ContentFactory content_;
    platform::Subscribers<> frameChanged_;
};

}  // namespace varomint
