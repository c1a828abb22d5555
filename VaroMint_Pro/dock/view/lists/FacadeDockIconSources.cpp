#include "VaroMint_Pro/dock/view/lists/FacadeDockIconSources.h"

#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"
#include "VaroMint_Pro/dock/groups/HandoffAppBundle.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"

#include <QDir>

namespace varomint {

FacadeDockIconSources::FacadeDockIconSources(quellarix::Quellarix& facade, platform::Platform& platform,
                                             const DockProfileManager& profiles)
    : facade_(facade), platform_(platform), profiles_(profiles) {}

QList<DockIconSources::App> FacadeDockIconSources::trackedApplications() const { return facade_.trackedApplications(); }

QList<DockIconSources::App> FacadeDockIconSources::launchingApplications() const {
    return facade_.launchingApplications();
}

bool FacadeDockIconSources::isLaunching(const App& app) const { return app && facade_.isLaunching(*app); }

QList<quellarix::CapturedWindow> FacadeDockIconSources::windows(const App& app) const {
    if (!app) return {};
    return facade_.appWindowState(*app)->windows();
}

bool FacadeDockIconSources::hasWindows(const App& app) const { return app && facade_.appWindowState(*app)->hasWindows(); }

QList<quellarix::DockMinimizedWindow> FacadeDockIconSources::orphanedMinimizedWindows() const {
    return facade_.orphanedMinimizedWindows();
}

QList<quellarix::DockHandoffItem> FacadeDockIconSources::handoffItems() const { return facade_.handoffItems(); }

qint64 FacadeDockIconSources::ownProcessIdentifier() const { return platform_.processInfo().processIdentifier(); }

DockIconSources::App FacadeDockIconSources::runningApplication(qint32 pid) const {
    return platform_.workspace().runningApplication(pid);
}

std::optional<QImage> FacadeDockIconSources::handoffAppIcon(const QString& appName) const {
    for (const App& app : platform_.workspace().runningApplications()) {
        if (!app || app->localizedName() != appName) continue;
        if (QImage icon = app->icon(); !icon.isNull()) return icon;
        break;
    }
    const platform::FileSystem& files = platform_.fileSystem();
    const std::optional<QString> bundle =
        HandoffAppBundle::path(appName, HandoffAppBundle::candidateFolders(QDir::homePath()),
                               [&files](const QString& path) { return files.exists(path); });
    if (!bundle) return std::nullopt;
    return platform_.workspace().iconForFile(*bundle);
}

QList<QColor> FacadeDockIconSources::appCardTintColors(const QString& appKey, const QString& profileId) const {
    return profiles_.appCardTintColors(appKey, profileId);
}

}  // namespace varomint
