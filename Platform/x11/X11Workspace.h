#pragma once

#include "Platform/workspace/FileManagerQueries.h"
#include "Platform/workspace/Workspace.h"

#include <memory>

namespace platform {
class SystemLog;
}  // namespace platform

namespace platform::x11 {

class X11Session;

// The running applications of an X11 desktop: every application that owns a managed window,
// its processes joined (ApplicationGroups) and named from its desktop entry; the frontmost one
// owns _NET_ACTIVE_WINDOW. An application that loses its last window stays listed until its last
// process exits. Notifications follow the window manager's events and the processes' exits.
// Thread-safe.
class X11Workspace final : public Workspace, public FileManagerQueries {
public:
    // `log`, when given, hears why a desktop entry was not started.
    explicit X11Workspace(std::shared_ptr<X11Session> session, SystemLog* log);
    ~X11Workspace() override;

    QList<RunningApplicationRef> runningApplications() override;
    RunningApplicationRef frontmostApplication() override;
    RunningApplicationRef runningApplication(qint32 pid) override;
    Subscription onRunningApplicationsChanged(Queue& queue, Cb<> callback) override;
    Subscription observe(const QString& notification, Queue& queue, Cb<WorkspaceNotification> callback) override;
    // A desktop entry's file starts its program (field codes dropped, no shell), unless its
    // command line is invalid; a system settings address opens the desktop's settings at its page
    // (SystemSettingsCommand, false and logged where none is known); any other address starts the
    // default application of its content type (a file's type or one it is a kind of, an address's
    // "x-scheme-handler/<scheme>") with it, else xdg-open where installed; false and logged when
    // neither can open it.
    bool openURL(const QUrl& url) override;
    // The desktop entry of that id.
    std::optional<QUrl> urlForApplication(const QString& bundleIdentifier) override;
    // A running application started from that entry comes to the front; else the entry starts.
    std::optional<QUrl> urlForApplicationToOpenContentType(const QString& contentType) override;
    QList<QUrl> urlsForApplicationsToOpenContentType(const QString& contentType) override;
    // By the handler of "x-scheme-handler/<scheme>".
    std::optional<QUrl> urlForApplicationToOpenURL(const QUrl& url) override;
    // The entry's own MimeType list, else the MIME lists' choices; the trash location also by the
    // file managers known to open it, while the desktop has the GVfs or KIO part they open it with.
    bool applicationOpensContentType(const QUrl& application, const QString& contentType) override;
    // systemDestinationEntry() among the desktop entries for XDG_CURRENT_DESKTOP; else a settings
    // page's address where the desktop's settings program is installed.
    std::optional<QUrl> urlForSystemDestination(SystemDestination destination) override;
    void openApplication(const QUrl& url) override;
    bool openURLs(const QList<QUrl>& urls, const QUrl& application) override;
    // The desktop's file manager (fileManagerBundleIdentifier) shows the items as
    // showItemsInFileManager has it; otherwise the first item's folder opens as openURL opens
    // it. Returns at once. [main]
    bool activateFileViewerSelecting(const QList<QUrl>& urls) override;
    // Through org.freedesktop.FileManager1 on the session bus, when it is that file manager's
    // (FileManagerBus). [main]
    void showItemsInFileManager(const QString& bundleIdentifier, const QList<QUrl>& urls,
                                std::function<void()> otherwise) override;
    // The desktop entry's "new-window" action, started like the entry itself.
    bool openNewWindow(const QUrl& application) override;
    // The default application of folders ("inode/directory", MimeApplications) among the
    // desktop entries.
    std::optional<QString> fileManagerBundleIdentifier() override;
    // Icons of the icon theme: the file's type's (a desktop entry's own), or the content type's.
    QImage iconForFile(const QString& path) override;
    QImage iconForContentType(const QString& type) override;
    QImage namedImage(const QString& name) override;

private:
    struct Shared;
    bool openSystemSettings(const QUrl& url);
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform::x11
