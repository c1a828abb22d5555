#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QMenu;

namespace platform {
class Platform;
}

namespace varomint {

class AppDelegate;

// The target of the status-bar menu, and the menu itself, built anew for every click. [main]
class MenuHandler : public QObject {
    Q_OBJECT

public:
    // `delegate` may be null (the program is not running as itself): the actions that need it
    // then do nothing.
    MenuHandler(platform::Platform& platform, AppDelegate* delegate);

    const std::function<void()>& toggleMenuBarIcon() const { return toggleMenuBarIcon_; }
    void setToggleMenuBarIcon(std::function<void()> action);
    const std::function<void()>& showMenuBarIcon() const { return showMenuBarIcon_; }
    void setShowMenuBarIcon(std::function<void()> action);

    // "Settings...", "Check for Updates...", a separator, "Restart", "Quit VaroMint Pro".
    std::unique_ptr<QMenu> makeMenu();

    void quitApp();
    void toggleMenuBarIconAction();
    void showMenuBarIconAction();
    void showSettings();
    void checkForUpdates();
    void restartApp();

signals:
    void toggleMenuBarIconChanged();
    void showMenuBarIconChanged();

private:
    platform::Platform& platform_;
    AppDelegate* const delegate_;
    std::function<void()> toggleMenuBarIcon_;
    std::function<void()> showMenuBarIcon_;
};

}  // namespace varomint
