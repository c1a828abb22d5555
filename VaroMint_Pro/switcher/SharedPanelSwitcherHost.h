#pragma once

#include "Platform/core/Subscribers.h"
#include "VaroMint_Pro/switcher/SwitcherPanelHost.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace varomint {

class PanelCoordinator;
class SwitcherSessionContent;

// The switcher's panel in the application's shared floating panel: the switcher's show becomes
// a show of the coordinator with the session content, freely positioned, not anchored to
// anything. The factory makes the content for the first session (and for a request with another
// state); it is kept between sessions, lent to each presentation and taken back when the panel
// lets it go. Moves and resizes of the panel window are passed to the observers. Main thread.
class SharedPanelSwitcherHost final : public QObject, public SwitcherPanelHost {
    Q_OBJECT

public:
    using ContentFactory = std::function<std::unique_ptr<SwitcherSessionContent>(const SwitcherPanelRequest&)>;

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
    class Loan;

    // The content for `request`: the kept one (taken back from the presentation that has it)
    // when it draws the request's state, else a new one.
    std::unique_ptr<SwitcherSessionContent> contentFor(const SwitcherPanelRequest& request);
    void keep(std::unique_ptr<SwitcherSessionContent> content);

    PanelCoordinator& coordinator_;
    ContentFactory content_;
    // Holds the kept content while no presentation has it; never shown.
    std::unique_ptr<QWidget> shelf_;
    std::unique_ptr<SwitcherSessionContent> kept_;
    const WindowSwitcherPanelState* keptState_ = nullptr;
    QPointer<Loan> loan_;
    platform::Subscribers<> frameChanged_;
};

}  // namespace varomint
