#pragma once

namespace varomint {

class FileTrayState;

// One display's file tray as its dock reads it: whether a drag out of the tray runs, and its
// selection, which a dock going away clears. Without a tray no drag runs and nothing is cleared.
// Main thread.
class FileTrayLink {
public:
    explicit FileTrayLink(FileTrayState* tray);

    bool isDraggingFromTray() const;
    void resetSelection() const;

private:
    FileTrayState* tray_;
};

}  // namespace varomint
