#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// What a workspace can tell about the file manager and the applications that open a kind of
// address, where its desktop says so. A workspace offers it alongside Workspace; callers ask for
// it by cast and take a workspace without it as one that knows none of this.
class FileManagerQueries {
public:
    virtual ~FileManagerQueries() = default;
    // Whether the application at `application` opens `contentType` ("x-scheme-handler/trash"):
    // it says so itself, or the system chose it for that type.
    virtual bool applicationOpensContentType(const QUrl& application, const QString& contentType) = 0;
    // Whether the file manager with that identifier takes requests to show items selected
    // (activateFileViewerSelecting reaches it rather than another one).
    virtual bool fileManagerShowsItems(const QString& bundleIdentifier) = 0;
};

}  // namespace platform
