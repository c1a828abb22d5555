#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/workspace/FileManagerQueries.h"
#include "Platform/workspace/Workspace.h"

#include <memory>

namespace platform::sim {

class Desktop;

// The workspace of the simulated desktop. It keeps one SimRunningApplication per launch and
// turns the desktop's events into workspace notifications and key-value observations, posted
// onto the queues the subscribers gave:
// - launch: the list changes and will-launch; isFinishedLaunching, then did-launch;
// - termination: isTerminated, the list changes, did-terminate;
// - activation: the previous application's isActive and did-deactivate, then the new one's
//   isActive and did-activate;
// - hiding, activation policy, space changes, sleep and wake (did-wake, then screens-did-wake).
// openURL records "workspace.openURL" {url} in the journal; for a system settings address also
// the desktop's settings command that the real workspace would start {command: program and
// arguments, space-separated}, or why none {refused}, when it opens nothing.
class SimWorkspace final : public Workspace, public FileManagerQueries {
public:
    explicit SimWorkspace(std::shared_ptr<Desktop> desktop);
    ~SimWorkspace() override;
    SimWorkspace(const SimWorkspace&) = delete;
    SimWorkspace& operator=(const SimWorkspace&) = delete;

    QList<RunningApplicationRef> runningApplications() override;
    RunningApplicationRef frontmostApplication() override;
    RunningApplicationRef runningApplication(qint32 pid) override;

    Subscription onRunningApplicationsChanged(Queue& queue, Cb<> callback) override;
    Subscription observe(const QString& notification, Queue& queue, Cb<WorkspaceNotification> callback) override;

    bool openURL(const QUrl& url) override;
    // Installed applications first, then the running ones with a bundle path.
    std::optional<QUrl> urlForApplication(const QString& bundleIdentifier) override;
    // From the handlers a test names, each resolved like urlForApplication; an identifier that
    // resolves to nothing is left out.
    std::optional<QUrl> urlForApplicationToOpenContentType(const QString& contentType) override;
    QList<QUrl> urlsForApplicationsToOpenContentType(const QString& contentType) override;
    std::optional<QUrl> urlForApplicationToOpenURL(const QUrl& url) override;
    // systemDestinationEntry() among the installed applications (in id order, no categories) for
    // currentDesktop(); else a settings page's address where the desktop's settings are known.
    std::optional<QUrl> urlForSystemDestination(SystemDestination destination) override;
    // Journalled "workspace.openApplication" {url}.
    void openApplication(const QUrl& url) override;
    bool openURLs(const QList<QUrl>& urls, const QUrl& application) override;
    // Journalled "workspace.revealFiles" {url: the addresses, space-separated}; false for none.
    bool activateFileViewerSelecting(const QList<QUrl>& urls) override;
    // Journalled "workspace.reopen" {pid}; false when no application runs with the pid.
    bool sendReopenEvent(qint32 pid) override;
    // A plain tile, the same image for the same path until the icons change.
    QImage iconForFile(const QString& path) override;
    QImage iconForContentType(const QString& type) override;
    QImage namedImage(const QString& name) override;

    // The Finder unless a test gives another file manager, or none.
    std::optional<QString> fileManagerBundleIdentifier() override;
    void setFileManager(const std::optional<QString>& bundleIdentifier);
    // By the content type handlers a test gives.
    bool applicationOpensContentType(const QUrl& application, const QString& contentType) override;
    // Revealed as activateFileViewerSelecting journals it by the file managers a test names;
    // `otherwise` at once for any other.
    void showItemsInFileManager(const QString& bundleIdentifier, const QList<QUrl>& urls,
                                std::function<void()> otherwise) override;
    void setFileManagerShowsItems(const QString& bundleIdentifier, bool shows);
    // The applications that open a content type, the system's choice first; none clears them.
    void setContentTypeHandlers(const QString& contentType, const QStringList& bundleIdentifiers);
    // The application that opens addresses of a scheme ("x-fantastical3"); none removes it.
    void setURLSchemeHandler(const QString& scheme, const std::optional<QString>& bundleIdentifier);
    // The system's choice for a bundle identifier; an empty path removes it.
    void setInstalledApplication(const QString& bundleIdentifier, const QString& path);
    // The desktops as XDG_CURRENT_DESKTOP names them; "GNOME" unless a test names others.
    QString currentDesktop() const;
    void setCurrentDesktop(const QString& names);

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
    Subscription desktopEvents_;
};

}  // namespace platform::sim
