#pragma once

#include "VaroMint_Pro/dock/icons/DockHoverSessionGate.h"
#include "VaroMint_Pro/dock/icons/DockHoverWorks.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace varomint {

class DockIconHoverState;
class DockIconHoverSuppression;

// Delayed hover activation for a dock element with no application behind it (the settings gear,
// the paged dock control): raw enter and leave events become an activation after the enter
// delay and a deactivation after the exit delay, shown in the element's hover state. While the
// dock scrolls an entry is deferred until scrolling stops and a leave ends the hover at once.
// [main]
class DockHoverActivation : public QObject {
    Q_OBJECT

public:
    struct Config {
        QString suppressionScope;  // one deferred entry per scope
        QString suppressionKey;    // this element's key inside the scope
        double enterDelay = 0;     // 0 or less activates at once
        double exitDelay = 0;      // always scheduled, even when 0

        static Config settingsButton(const QString& iconId);
        static Config pagedDockControl(const QString& iconId);
    };

    DockHoverActivation(DockIconHoverState* hoverState, Config config, std::function<void()> onActivate,
                        std::function<void()> onDeactivate, DockIconHoverSuppression& suppression,
                        QObject* parent = nullptr);
    ~DockHoverActivation() override;

    // Follows the pointer entering and leaving `content`, and its hiding.
    void attach(QWidget* content);

    void handleHover(bool isInside);
    void apply(DockHoverSessionGate::Transition decision);
    // Ends the hover at once, reporting the deactivation when the element was hovered.
    void endHover();
    // The element leaves the screen.
    void disappear();

    const DockHoverSessionGate& session() const { return session_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate();
    void deactivate();
    void resumeDeferredEntry();

    QPointer<DockIconHoverState> hoverState_;
    Config config_;
    std::function<void()> onActivate_;
    std::function<void()> onDeactivate_;
    DockIconHoverSuppression& suppression_;
    DockHoverSessionGate session_;
    DockHoverWorks works_;
};

}  // namespace varomint
