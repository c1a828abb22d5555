#pragma once

#include "Platform/app/Application.h"
#include "Platform/core/Subscribers.h"

#include <memory>

namespace platform {

class PortalColorScheme;
class TerminationSignals;

// The application on the Qt event loop. SIGTERM and SIGINT terminate it cleanly, on the main
// thread, as terminate() does. The system appearance (an empty name) follows the desktop's
// colour scheme: the portal's on the bus `desktopBusConnectionName` names (empty: none) where it
// answers, else the platform theme's palette. [main]
class QtApplication : public Application {
public:
    explicit QtApplication(const QString& desktopBusConnectionName = {});
    ~QtApplication() override;

    void setActivationPolicy(ActivationPolicy policy) override { policy_ = policy; }
    ActivationPolicy activationPolicy() const override { return policy_; }
    void terminate() override;
    bool isTerminating() const override { return terminating_; }
    Subscription onWillTerminate(Cb<> handler) override;
    void activate(bool ignoringOtherApps) override;
    void setAppearance(const QString& appearanceName) override;
    QString appearance() const override { return appearance_; }
    QImage imageNamed(const QString& name) const override;
    QImage applicationIconImage() const override;
    void setApplicationIconImage(const QImage& image) override;
    // Qt's text widgets answer the standard editing keys themselves; the menu is only kept.
    void setMainMenu(const QList<MainMenuItem>& items) override { mainMenu_ = items; }
    QList<MainMenuItem> mainMenu() const override { return mainMenu_; }
    void beep() override;

private:
    void exitOnceTheMainLoopRuns();
    void applyAppearance() const;

    ActivationPolicy policy_ = ActivationPolicy::regular;
    bool terminating_ = false;
    QString appearance_;
    QList<MainMenuItem> mainMenu_;
    Subscribers<> willTerminate_;
    std::unique_ptr<TerminationSignals> signals_;
    std::unique_ptr<PortalColorScheme> desktopScheme_;
};

}  // namespace platform
