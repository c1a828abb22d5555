#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/RunningApplication.h"
#include "Platform/workspace/SystemDestinations.h"
#include "Platform/workspace/WorkspaceNotification.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace platform {

class Queue;

// The shared workspace: the running applications and the workspace notifications (launch,
// termination, activation, space change, sleep and wake), and opening addresses.
// Thread-safe; callbacks run on the queue given.
class Workspace {
public:
    virtual ~Workspace() = default;

    // In launch order.
    virtual QList<RunningApplicationRef> runningApplications() = 0;
    virtual RunningApplicationRef frontmostApplication() = 0;
    // Null when no application runs with that pid.
    virtual RunningApplicationRef runningApplication(qint32 pid) = 0;

    // Key-value observation of runningApplications: after each change of the list.
    virtual Subscription onRunningApplicationsChanged(Queue& queue, Cb<> callback) = 0;
    virtual Subscription observe(const QString& notification, Queue& queue, Cb<WorkspaceNotification> callback) = 0;

    virtual bool openURL(const QUrl& url) = 0;

    // Where the system's preferred copy of the application with that identifier lies.
    virtual std::optional<QUrl> urlForApplication(const QString& bundleIdentifier) = 0;
    // The application that opens files of `contentType` ("text/calendar"); none when none does.
    virtual std::optional<QUrl> urlForApplicationToOpenContentType(const QString& contentType) {
        (void)contentType;
        return std::nullopt;
    }
    // Every application that opens files of `contentType`, the system's choice first.
    virtual QList<QUrl> urlsForApplicationsToOpenContentType(const QString& contentType) {
        (void)contentType;
        return {};
    }
    // The application that opens `url`, chosen by its scheme; none when none does.
    virtual std::optional<QUrl> urlForApplicationToOpenURL(const QUrl& url) {
        (void)url;
        return std::nullopt;
    }
    // What opens `destination` here, for openURL: an installed application, or a system settings
    // address the desktop's settings open; none when nothing installed opens it.
    virtual std::optional<QUrl> urlForSystemDestination(SystemDestination destination) {
        (void)destination;
        return std::nullopt;
    }
    // Launches the application at `url`, or brings it to the front; failures are not reported.
    virtual void openApplication(const QUrl& url) = 0;
    // Opens the files with the application at `application` (launched when it does not run);
    // false when it could not be started with them.
    virtual bool openURLs(const QList<QUrl>& urls, const QUrl& application) {
        (void)urls;
        (void)application;
        return false;
    }
    // Shows the files or folders selected in the system's file manager; false when no file
    // manager could be asked.
    virtual bool activateFileViewerSelecting(const QList<QUrl>& urls) {
        (void)urls;
        return false;
    }
    // Opens another window of the running application started from `application` through that
    // application's own new-window command where the system describes one, else by starting the
    // application again, where the system starts applications so; false otherwise.
    virtual bool openNewWindow(const QUrl& application) {
        (void)application;
        return false;
    }
    // Sends the application the standard reopen event (class 'aevt', id 'rapp', addressed by
    // process id, no reply, default timeout); true when it was sent. False where the system
    // has no such event.
    virtual bool sendReopenEvent(qint32 pid) {
        (void)pid;
        return false;
    }
    // The identifier of the system's file manager, the application that shows folders: the
    // Finder where the system has its own; none when no application shows them.
    virtual std::optional<QString> fileManagerBundleIdentifier() { return QString(kFinderBundleIdentifier); }
    // The icon the file manager shows for the file or folder; a generic one when none is known.
    virtual QImage iconForFile(const QString& path) = 0;
    // The generic icon of a content type ("com.apple.application-bundle", "public.folder", "public.url").
    virtual QImage iconForContentType(const QString& type) = 0;
    // The system's image of that name (NSImageNameTrashFull, NSImageNameTrashEmpty); empty
    // where the system draws none.
    virtual QImage namedImage(const QString& name) {
        (void)name;
        return {};
    }
};

}  // namespace platform
