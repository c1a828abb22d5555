#pragma once

#include "Platform/windows/MinimizedWindows.h"

namespace platform::sim {

class Desktop;

// The simulated desktop's minimized windows, those its Dock lists as items of their own; a
// restored window comes back in front with its application activated, as a press on that item
// does. Changes are told on the thread that made them. Thread-safe.
class SimMinimizedWindows final : public MinimizedWindows {
public:
    explicit SimMinimizedWindows(Desktop& desktop) : desktop_(desktop) {}

    QList<Window> windows() override;
    bool restore(quint32 windowID) override;
    Subscription observe(Cb<> changed) override;

private:
    Desktop& desktop_;
};

}  // namespace platform::sim
