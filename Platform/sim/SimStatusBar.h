#pragma once

#include "Platform/statusbar/StatusBar.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform::sim {

class Journal;
class SimStatusItem;

// The status bar of the simulated desktop, also the program's when the desktop has no tray.
// Journalled: "statusBar.createItem", "statusBar.removeItem", "statusBar.image" ("name"),
// "statusBar.menuOpened" ("titles", a separator as "-"). A test clicks the item and picks a
// menu entry with choose(). [main]
class SimStatusBar : public StatusBar {
public:
    explicit SimStatusBar(Journal& journal);
    ~SimStatusBar() override;

    std::shared_ptr<StatusItem> createItem(double length) override;
    void removeItem(const std::shared_ptr<StatusItem>& item) override;

    // Items in the bar now.
    int itemCount() const;
    // Clicks the newest item; when its click opens a menu, triggers the entry titled `title`
    // (none: the menu is closed without a choice). False when there is no item or no entry.
    bool choose(const std::optional<QString>& title);
    bool click() { return choose(std::nullopt); }
    // The titles of the menu opened last.
    QStringList lastMenuTitles() const { return lastMenu_; }

private:
    friend class SimStatusItem;
    void menuOpened(const QStringList& titles) { lastMenu_ = titles; }

    Journal& journal_;
    std::vector<std::shared_ptr<SimStatusItem>> items_;
    QStringList lastMenu_;
};

}  // namespace platform::sim
