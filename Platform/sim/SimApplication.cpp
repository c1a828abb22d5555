#include "Platform/sim/SimApplication.h"

#include "Platform/app/BundledImage.h"
#include "Platform/sim/Journal.h"

namespace platform::sim {

SimApplication::SimApplication(Journal& journal) : journal_(journal) {}

void SimApplication::setActivationPolicy(ActivationPolicy policy) {
    policy_ = policy;
    journal_.record(QStringLiteral("application.activationPolicy"), {{QStringLiteral("policy"), int(policy)}});
}

void SimApplication::terminate() {
    if (terminating_) return;
    terminating_ = true;
    willTerminate_.notify();
    journal_.record(QStringLiteral("application.terminate"));
}

Subscription SimApplication::onWillTerminate(Cb<> handler) { return willTerminate_.add(std::move(handler)); }

void SimApplication::activate(bool ignoringOtherApps) {
    journal_.record(QStringLiteral("application.activate"), {{QStringLiteral("ignoringOtherApps"), ignoringOtherApps}});
}

void SimApplication::setAppearance(const QString& appearanceName) {
    appearance_ = appearanceName;
    journal_.record(QStringLiteral("application.appearance"), {{QStringLiteral("name"), appearanceName}});
}

QImage SimApplication::imageNamed(const QString& name) const {
    const auto added = images_.constFind(name);
    return added != images_.constEnd() ? *added : bundledImage(name);
}

void SimApplication::setApplicationIconImage(const QImage& image) {
    icon_ = image;
    journal_.record(QStringLiteral("application.icon"), {{QStringLiteral("width"), image.width()}});
}

void SimApplication::setMainMenu(const QList<MainMenuItem>& items) {
    mainMenu_ = items;
    ValueList titles;
    for (const MainMenuItem& item : items) titles.append(item.title);
    journal_.record(QStringLiteral("application.mainMenu"), {{QStringLiteral("titles"), titles}});
}

void SimApplication::beep() { journal_.record(QStringLiteral("application.beep")); }

}  // namespace platform::sim
