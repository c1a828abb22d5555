#pragma once

#include <QWidget>

namespace varomint {

struct SwitcherPanelRequest;

// What the switcher's sessions show in the shared panel. The panel host makes it once and keeps
// it from one session to the next: each later session hands it its request before it is shown
// again, so its widgets are not built anew for every session. Main thread.
class SwitcherSessionContent : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // A new session is about to show this content; the request's state is the one it was made
    // for.
    virtual void beginSession(const SwitcherPanelRequest& request);
};

}  // namespace varomint
