#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"

#include <QImage>
#include <QList>
#include <QString>

namespace platform {

// One item of the main menu: an action sent to the first responder ("cut:"), or a submenu.
struct MainMenuItem {
    QString title;
    QString action;          // empty: none
    QString keyEquivalent;   // "x" for Command-X; empty: none
    QList<MainMenuItem> submenu;

    bool operator==(const MainMenuItem&) const = default;
};

// Our own application object. [main]
class Application {
public:
    enum class ActivationPolicy { regular = 0, accessory = 1, prohibited = 2 };

    virtual ~Application() = default;
    virtual void setActivationPolicy(ActivationPolicy policy) = 0;
    virtual ActivationPolicy activationPolicy() const = 0;
    // Runs the will-terminate handlers in the order they were added, then ends the main event
    // loop. Later calls do nothing. A termination signal (SIGTERM, SIGINT) leads here too.
    virtual void terminate() = 0;
    virtual bool isTerminating() const = 0;
    virtual Subscription onWillTerminate(Cb<> handler) = 0;

    // Brings the application to the front, also while another one is active.
    virtual void activate(bool ignoringOtherApps) = 0;
    // kNSAppearanceNameAqua, kNSAppearanceNameDarkAqua, or empty to follow the system.
    virtual void setAppearance(const QString& appearanceName) = 0;
    virtual QString appearance() const = 0;
    // An image of the application's resources by name; null when there is none.
    virtual QImage imageNamed(const QString& name) const = 0;
    virtual QImage applicationIconImage() const = 0;
    virtual void setApplicationIconImage(const QImage& image) = 0;
    virtual void setMainMenu(const QList<MainMenuItem>& items) = 0;
    virtual QList<MainMenuItem> mainMenu() const = 0;
    // The system's alert sound, for an input the application refuses.
    virtual void beep() = 0;
};

}  // namespace platform
