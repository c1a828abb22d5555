#pragma once

#include "VaroMint_Pro/dock/view/lists/DockIconSources.h"

namespace platform {
class Platform;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class DockProfileManager;

// The program's sources: the window library, the platform's processes and the profile store.
class FacadeDockIconSources : public DockIconSources {
public:
    FacadeDockIconSources(quellarix::Quellarix& facade, platform::Platform& platform, const DockProfileManager& profiles);

    QList<App> trackedApplications() const override;
    QList<App> launchingApplications() const override;
    bool isLaunching(const App& app) const override;
    QList<quellarix::CapturedWindow> windows(const App& app) const override;
    bool hasWindows(const App& app) const override;
    QList<quellarix::DockMinimizedWindow> orphanedMinimizedWindows() const override;
    QList<quellarix::DockHandoffItem> handoffItems() const override;
    qint64 ownProcessIdentifier() const override;
    App runningApplication(qint32 pid) const override;
    std::optional<QImage> handoffAppIcon(const QString& appName) const override;
    QList<QColor> appCardTintColors(const QString& appKey, const QString& profileId) const override;

private:
    quellarix::Quellarix& facade_;
    platform::Platform& platform_;
    const DockProfileManager& profiles_;
};

}  // namespace varomint
