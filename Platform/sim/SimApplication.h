#pragma once

#include "Platform/app/Application.h"
#include "Platform/core/Subscribers.h"

#include <QHash>

namespace platform::sim {

class Journal;

// Our application on the simulated desktop. The policy and the termination are journalled
// ("application.activationPolicy" with "policy", "application.terminate"); terminating runs
// the will-terminate handlers but ends no event loop. [main]
class SimApplication : public Application {
public:
    explicit SimApplication(Journal& journal);

    void setActivationPolicy(ActivationPolicy policy) override;
    ActivationPolicy activationPolicy() const override { return policy_; }
    void terminate() override;
    bool isTerminating() const override { return terminating_; }
    Subscription onWillTerminate(Cb<> handler) override;
    // Journalled as "application.activate" with "ignoringOtherApps".
    void activate(bool ignoringOtherApps) override;
    // Journalled as "application.appearance" with "name".
    void setAppearance(const QString& appearanceName) override;
    QString appearance() const override { return appearance_; }
    // An image a test added, else the program's own compiled-in picture.
    QImage imageNamed(const QString& name) const override;
    QImage applicationIconImage() const override { return icon_; }
    // Journalled as "application.icon".
    void setApplicationIconImage(const QImage& image) override;
    // Journalled as "application.mainMenu" with the titles of the top-level items.
    void setMainMenu(const QList<MainMenuItem>& items) override;
    QList<MainMenuItem> mainMenu() const override { return mainMenu_; }
    // Journalled as "application.beep".
    void beep() override;

    // Images the application's resources hold for a test, over the compiled-in ones; a null image
    // hides a compiled-in one.
    void addImage(const QString& name, const QImage& image) { images_.insert(name, image); }

private:
    Journal& journal_;
    ActivationPolicy policy_ = ActivationPolicy::regular;
    bool terminating_ = false;
    QString appearance_;
    QImage icon_;
    QHash<QString, QImage> images_;
    QList<MainMenuItem> mainMenu_;
    Subscribers<> willTerminate_;
};

}  // namespace platform::sim
