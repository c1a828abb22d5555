#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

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
    // Has the file manager with that identifier show the items selected, where it takes such
    // requests; else (or when it refuses them or does not answer) `otherwise` runs on the main
    // thread. Returns at once.
    virtual void showItemsInFileManager(const QString& bundleIdentifier, const QList<QUrl>& urls,
                                        std::function<void()> otherwise) = 0;
};

}  // namespace platform
